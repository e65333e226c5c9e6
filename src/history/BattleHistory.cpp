#include "history/BattleHistory.h"

#include <algorithm>

namespace brine {

namespace {

struct Line {
    std::string_view text;
    int number;
    bool last;
};

// The lines that hold anything, without their line breaks, oldest first.
std::vector<Line> LinesOf(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        std::string_view line = text.substr(start, last ? std::string_view::npos : end - start);
        start = last ? text.size() : end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.find_first_not_of(" \t") != std::string_view::npos) {
            lines.push_back({line, number, last});
        }
    }
    return lines;
}

}  // namespace

// Read newest first, so that the newest whole battles are the ones that keep their events.
BattleHistory ReadBattleHistory(std::string_view text, std::size_t withEvents) {
    const std::vector<Line> lines = LinesOf(text);
    BattleHistory history;
    history.battles.reserve(lines.size());
    bool unknownFields = false;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        std::string why;
        bool unknown = false;
        const EventReading reading =
            history.battles.size() < withEvents ? EventReading::All : EventReading::ReachedOnly;
        if (std::optional<BattleRecord> battle = DecodeBattle(line->text, why, unknown, reading)) {
            history.battles.push_back(std::move(*battle));
            unknownFields = unknownFields || unknown;
        } else if (line->last) {
            // A battle whose append a kill cut short: the next append starts on a line of its own.
            history.notes.push_back("line " + std::to_string(line->number) +
                                    " is a battle cut short and was skipped");
        } else {
            history.notes.push_back("line " + std::to_string(line->number) + " is " + why +
                                    " and was skipped");
        }
    }
    std::reverse(history.battles.begin(), history.battles.end());
    std::reverse(history.notes.begin(), history.notes.end());
    if (unknownFields) {
        history.notes.push_back(
            "some battles hold fields this version does not know; they were passed over");
    }
    return history;
}

}  // namespace brine
