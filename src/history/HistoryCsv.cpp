/*
 * Turns battle records into two texts, each built whole in memory and returned: CSV for other
 * programs and a padded table for the terminal. The CSV path marks each value as text or number,
 * and the row builder picks the field writer by that mark, so a text gets the formula guard while
 * a number keeps its minus sign bare. The table path collects its rows first, then measures the
 * columns, then pads, since a width is known only after the last row.
 */
#include "history/HistoryCsv.h"

#include <algorithm>

#include "history/HistoryText.h"
#include "model/TenthsText.h"

namespace brine {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// A field of a row, and whether it is text (or a number, written as it stands).
struct Cell {
    std::string value;
    bool text = false;
};

Cell Text(std::string value) {
    return {std::move(value), true};
}

// The comma depends on the row so far being non-empty, so the first cell must not be written as an
// empty text; both uses begin with "start" or a UTC time.
std::string Row(const std::vector<Cell>& cells) {
    std::string row;
    for (const Cell& cell : cells) {
        row += (row.empty() ? "" : ",") +
               (cell.text ? CsvTextField(cell.value) : CsvField(cell.value));
    }
    return row + std::string(kCrLf);
}

// The width of a UTF-8 text in characters.
std::size_t Width(std::string_view utf8) {
    // Bytes of the form 10xxxxxx continue a character, so only the others count: "é" is C3 A9 and
    // has width 1.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

std::string CsvTextField(std::string_view text) {
    constexpr std::string_view kFormulaStarts = "=+-@\t\r";
    // The single quote is added before CsvField runs, so it lands inside the quoting: =1,2 becomes
    // "'=1,2".
    if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos) {
        return CsvField("'" + std::string(text));
    }
    return CsvField(text);
}

std::string HistoryCsv(const std::vector<BattleRecord>& battles) {
    std::vector<Cell> header;
    for (const std::string_view name :
         {"start", "end", "duration_seconds", "folder", "own_vessel", "own_max", "own_damage",
          "own_balls", "own_percent", "enemy_vessel", "enemy_max", "enemy_damage", "enemy_balls",
          "enemy_percent", "events"}) {
        header.push_back(Text(std::string(name)));
    }
    // Kind columns follow the enum's values, and the rows write b.counts by index, so both need
    // the same order and length for a count to stand under its name.
    for (std::size_t k = 0; k < kEventKinds; ++k) {
        header.push_back(Text(std::string(KindName(static_cast<EventKind>(k)))));
    }
    header.push_back(Text("report"));
    std::string csv = Row(header);
    for (const BattleRecord& b : battles) {
        std::vector<Cell> fields{Text(UtcText(b.startMs)),
                                 Text(UtcText(b.endMs)),
                                 {std::to_string((b.endMs - b.startMs) / 1000)},
                                 Text(b.folderKey)};
        for (const RecordedShip* ship : {&b.own, &b.enemy}) {
            fields.insert(fields.end(), {Text(ship->vessel),
                                         {ExactDecimal(ship->max)},
                                         {ExactDecimal(ship->damage)},
                                         {TenthsText(ship->Balls())},
                                         {TenthsText(ship->Percent())}});
        }
        fields.push_back({std::to_string(b.EventCount())});
        for (const std::int64_t count : b.counts) {
            fields.push_back({std::to_string(count)});
        }
        fields.push_back(Text(b.report));
        csv += Row(fields);
    }
    return csv;
}

std::string HistoryTable(const std::vector<BattleRecord>& battles) {
    std::vector<std::vector<std::string>> rows{{"Date", "Duration", "Your vessel", "Enemy vessel",
                                                "Your damage", "Enemy damage", "Events"}};
    for (auto b = battles.rbegin(); b != battles.rend(); ++b) {
        // Names are escaped before they are measured, so the widths fit what is printed and a line
        // break in a name cannot split a row.
        rows.push_back({LocalDateText(b->startMs), DurationText(b->endMs - b->startMs),
                        TerminalText(b->own.vessel), TerminalText(b->enemy.vessel),
                        DamageText(b->own), DamageText(b->enemy), std::to_string(b->EventCount())});
    }
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], Width(row[i]));
        }
    }
    std::string table;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) {
                // The column's width is its largest, so this unsigned subtraction cannot wrap; 2
                // is the gap between columns.
                line += std::string(widths[i] - Width(row[i]) + 2, ' ');
            }
        }
        table += line + "\n";
    }
    if (battles.empty()) {
        table += "(no battle on record yet)\n";
    }
    return table;
}

}  // namespace brine
