/*
 * Writes a battle's change as one line of text and replays such lines onto a battle.
 * EncodeJournalLine compares two states and puts down the figures, log edits, events and checksum;
 * ReadJournal takes the lines one by one through ReadLine, where a LineReader gathers the fields.
 * The battle is touched only after a whole line has passed its checks, so a bad line leaves it as
 * the line before did. The keys and the order of the parts within a field must be the same on both
 * sides.
 */
#include "battle/KeptJournal.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "io/Fingerprint.h"
#include "model/FigureBounds.h"
#include "text/HexText.h"

namespace brine {

namespace {

constexpr std::string_view kStep = "step ";
constexpr std::string_view kSum = " sum=";

// Takes the whole text or nothing: "12x", an empty text, a leading plus sign and a number too
// large for the type all give none.
template <typename Integer>
std::optional<Integer> Number(std::string_view text) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "a,b,c" into its parts.
std::vector<std::string_view> Parts(std::string_view text) {
    // The parts are views into `text` and live no longer than it does. Empty parts count: "a,,b"
    // gives three and an empty text gives one, so callers can tell a malformed field by the number
    // of parts.
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(comma + 1);
    }
}

template <typename Integer>
std::string Joined(std::initializer_list<Integer> numbers) {
    std::string text;
    for (const Integer n : numbers) {
        // An empty text marks the first number, which takes no comma before it.
        text += (text.empty() ? "" : ",") + std::to_string(n);
    }
    return text;
}

// Counters as a battle can reach them.
bool ReadCounters(std::string_view text, std::initializer_list<std::int32_t*> targets) {
    const std::vector<std::string_view> parts = Parts(text);
    if (parts.size() != targets.size()) {
        return false;
    }
    // Targets before a bad counter have already been written when this fails. The caller passes
    // fields of its own scratch figures, which are dropped with the refused line.
    std::size_t i = 0;
    for (std::int32_t* target : targets) {
        const auto value = Number<std::int32_t>(parts[i++]);
        if (!value || !IsCount(*value)) {
            return false;
        }
        *target = *value;
    }
    return true;
}

// The length of the longest common start; one log is mostly the other with a token more or
// less at its end, which one comparison of the whole shorter log finds.
std::size_t CommonStart(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    if (std::memcmp(a.data(), b.data(), n) == 0) {
        return n;
    }
    // The logs differ somewhere within the first n bytes. Whole blocks are skipped first, then
    // single bytes: with the first difference at offset 600, two blocks lead to 512 and 88 single
    // steps to 600.
    std::size_t p = 0;
    constexpr std::size_t kBlock = 256;
    while (p + kBlock <= n && std::memcmp(a.data() + p, b.data() + p, kBlock) == 0) {
        p += kBlock;
    }
    // Needs no test against n, because the comparison of all n bytes above has shown that a
    // difference comes before it.
    while (a[p] == b[p]) {
        ++p;
    }
    return p;
}

// "p,q,hex": keep p bytes from the start and q from the end, and put the hex bytes between.
std::string LogChange(std::string_view before, std::string_view after) {
    const std::size_t start = CommonStart(before, after);
    // Bounds the common end so that it cannot overlap the common start in the shorter log. From
    // "abcabd" to "abd" the start is 2 and the room 1, so the end is 1 and nothing stands between:
    // "2,1,". Applied, that keeps "ab" and "d".
    const std::size_t room = std::min(before.size(), after.size()) - start;
    std::size_t end = 0;
    while (end < room && before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    return std::to_string(start) + "," + std::to_string(end) + "," +
           HexText(after.substr(start, after.size() - start - end));
}

// A log's change as a line gives it, checked against the log it applies to.
struct LogEdit {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string between;

    // Valid only for a log of the length the edit was checked against; with a shorter one the
    // unsigned subtraction could wrap round.
    void ApplyTo(std::string& log) const { log.replace(start, log.size() - start - end, between); }
};

std::optional<LogEdit> ReadLogChange(std::string_view change, const std::string& log) {
    const std::vector<std::string_view> parts = Parts(change);
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto start = Number<std::size_t>(parts[0]);
    const auto end = Number<std::size_t>(parts[1]);
    auto between = FromHexText(parts[2]);
    // The end is compared with what the start leaves over, since the sum of two huge numbers could
    // overflow and pass. In a log of 12 bytes, a start of 8 allows an end of at most 4.
    if (!start || !end || !between || *start > log.size() || *end > log.size() - *start) {
        return std::nullopt;
    }
    return LogEdit{*start, *end, std::move(*between)};
}

// Seven parts in the order ReadShip takes them. The name goes as hex, so a comma or a space in it
// cannot split the field.
std::string ShipText(const RecordedShip& ship) {
    return HexText(ship.vessel) + "," + ExactDecimal(ship.max) + "," +
           ExactDecimal(ship.ballDamage) + "," + ExactDecimal(ship.damage) + "," +
           Joined<std::int64_t>({ship.hits, ship.rocks, ship.rams});
}

bool ReadShip(std::string_view text, RecordedShip& ship) {
    const std::vector<std::string_view> parts = Parts(text);
    if (parts.size() != 7) {
        return false;
    }
    const auto vessel = FromHexText(parts[0]);
    const auto max = ParseExactDecimal(parts[1]);
    const auto ball = ParseExactDecimal(parts[2]);
    const auto damage = ParseExactDecimal(parts[3]);
    const auto hits = Number<std::int64_t>(parts[4]);
    const auto rocks = Number<std::int64_t>(parts[5]);
    const auto rams = Number<std::int64_t>(parts[6]);
    if (!vessel || !max || !ball || !damage || !hits || !rocks || !rams) {
        return false;
    }
    // Filled before the bounds are tested, so on failure `ship` may hold refused figures; the
    // record it belongs to is then not kept.
    ship = RecordedShip{*vessel, *max, *ball, *damage, *hits, *rocks, *rams};
    return ship.InBounds();
}

bool ReadEvent(std::string_view text, RecordedEvent& event) {
    const std::vector<std::string_view> parts = Parts(text);
    if (parts.size() != 4) {
        return false;
    }
    const auto kind = KindNamed(parts[0]);
    const auto time = Number<std::int64_t>(parts[1]);
    const auto own = ParseExactDecimal(parts[2]);
    const auto enemy = ParseExactDecimal(parts[3]);
    if (!kind || !time || !own || !enemy) {
        return false;
    }
    event = RecordedEvent{*time, *kind, *own, *enemy};
    return event.InBounds();
}

// TableKey and Recorded are left out, as a journal line has no field for either. The logs have to
// count here, since EncodeJournalLine looks for log edits only when this says the battles differ.
bool SameFigures(const SavedBattle& a, const SavedBattle& b) {
    return a.EnemyVesselName == b.EnemyVesselName && a.EnemyDamage == b.EnemyDamage &&
           a.RamSerial == b.RamSerial && a.SwordFightMode == b.SwordFightMode && a.Home == b.Home &&
           a.Enemy == b.Enemy;
}

// One line's fields, read and checked against the battle as it stands, and only then taken
// into it: a line costs what it holds, however large the battle has grown.
class LineReader {
  public:
    LineReader(const SavedBattle& battle, JournalRecord& record, int waiting)
        : battle_(battle), record_(record), waiting_(waiting) {}

    // False for anything but a well-formed field with figures a battle can reach.
    bool Field(std::string_view key, std::string_view value) {
        // Values land in the reader's own figures first. The fallbacks for unreadable ones are
        // never taken into the battle, because the field then returns false and the line is
        // refused.
        SavedBattle& f = figures_;
        if (key == "ev") {
            const auto name = FromHexText(value);
            f.EnemyVesselName = name.value_or("");
            return Figure(name.has_value());
        }
        if (key == "ed") {
            const auto damage = ParseExactDecimal(value);
            f.EnemyDamage = damage.value_or(0);
            return Figure(damage && IsShowableDamage(*damage));
        }
        if (key == "rs") {
            const auto serial = Number<std::int32_t>(value);
            f.RamSerial = serial.value_or(0);
            return Figure(serial && IsCount(*serial));
        }
        if (key == "fm") {
            f.SwordFightMode = value == "sword";
            return Figure(value == "sword" || value == "rumble");
        }
        if (key == "oc") {
            return Figure(ReadCounters(value, {&f.Home.Hits, &f.Home.Rocks, &f.Home.Rams}));
        }
        if (key == "ec") {
            return Figure(ReadCounters(value, {&f.Enemy.Hits, &f.Enemy.Rocks, &f.Enemy.Rams}));
        }
        if (key == "gc") {
            return Figure(ReadCounters(
                value, {&f.Home.Blocks, &f.Home.Rows, &f.Enemy.Blocks, &f.Enemy.Rows}));
        }
        // The edit is checked now against the log as the lines before left it, and carried out
        // only in ApplyTo. Log edits do not count as figures, since a line names only the logs
        // that changed.
        if (key == "ol") {
            return (ownLog_ = ReadLogChange(value, battle_.Home.Log)).has_value();
        }
        if (key == "el") {
            return (enemyLog_ = ReadLogChange(value, battle_.Enemy.Log)).has_value();
        }
        RecordChange& change = record_.change;
        if (key == "e") {
            // The slot is added before it is read, so the limit is tested on the size with this
            // event included.
            change.events.emplace_back();
            return change.events.size() <= kMostEvents && ReadEvent(value, change.events.back());
        }
        if (key == "os") {
            ++ships_;
            return ReadShip(value, change.own);
        }
        if (key == "es") {
            ++ships_;
            return ReadShip(value, change.enemy);
        }
        if (key == "rp") {
            change.report = FromHexText(value);
            return change.report.has_value();
        }
        if (key == "add") {
            // Only battles that wait can have been added.
            const auto added = Number<int>(value);
            record_.added = added.value_or(0);
            return added && *added > 0 && *added <= waiting_;
        }
        // An unknown key refuses the whole line, so a field added to EncodeJournalLine needs a
        // branch here too.
        return false;
    }

    // The figures come all together or not at all, and events with both ships.
    bool Whole() const {
        // The seven are ev, ed, rs, fm, oc, ec and gc, which the encoder writes together. The two
        // ships are os and es.
        return (figureCount_ == 0 || figureCount_ == 7) &&
               (record_.change.events.empty() ? ships_ == 0 : ships_ == 2);
    }

    // Takes what the line changed into `battle`, the one it was read against.
    void ApplyTo(SavedBattle& battle) {
        if (figureCount_ == 7) {
            battle.EnemyVesselName = std::move(figures_.EnemyVesselName);
            battle.EnemyDamage = figures_.EnemyDamage;
            battle.RamSerial = figures_.RamSerial;
            battle.SwordFightMode = figures_.SwordFightMode;
            // Copied field by field: the logs in figures_ are empty, and assigning whole ships
            // would wipe the battle's logs before the edits below reach them.
            for (const Ship ship : {Ship::Home, Ship::Enemy}) {
                const SavedShip& from = figures_.Of(ship);
                SavedShip& to = battle.Of(ship);
                to.Hits = from.Hits;
                to.Rocks = from.Rocks;
                to.Rams = from.Rams;
                to.Blocks = from.Blocks;
                to.Rows = from.Rows;
            }
        }
        if (ownLog_) {
            ownLog_->ApplyTo(battle.Home.Log);
        }
        if (enemyLog_) {
            enemyLog_->ApplyTo(battle.Enemy.Log);
        }
    }

  private:
    const SavedBattle& battle_;
    JournalRecord& record_;
    int waiting_;
    SavedBattle figures_;  // its logs stay empty: they change by edits
    std::optional<LogEdit> ownLog_;
    std::optional<LogEdit> enemyLog_;
    int figureCount_ = 0;
    int ships_ = 0;

    bool Figure(bool read) {
        // Counts a failed read as well, which does no harm, as the failure ends the line.
        ++figureCount_;
        return read;
    }
};

// Reads one line (without its line break) numbered `number` into `battle` and `record`.
bool ReadLine(std::string_view line, int number, SavedBattle& battle, int waiting,
              JournalRecord& record, std::string& why) {
    // Searched from the right, because the checksum is the last thing on the line. It is compared
    // before anything else is parsed.
    const std::size_t sum = line.rfind(kSum);
    if (sum == std::string_view::npos ||
        Fingerprint(line.substr(0, sum)) != line.substr(sum + kSum.size())) {
        why = "its checksum does not match";
        return false;
    }
    std::string_view rest = line.substr(0, sum);
    // For "step 12 ev=..." the space is at 7, and the two characters from 5 on give 12. Without a
    // space the length below becomes huge and substr stops at the end of the line. The starts_with
    // test has to come first, as substr throws when its start lies past the end.
    const std::size_t space = rest.find(' ', kStep.size());
    if (!rest.starts_with(kStep) ||
        Number<int>(rest.substr(kStep.size(), space - kStep.size())) != number) {
        why = "it is not the change that comes next";
        return false;
    }
    // A line with nothing after its number is valid and changes nothing.
    rest.remove_prefix(space == std::string_view::npos ? rest.size() : space + 1);
    LineReader reader(battle, record, waiting);
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        const std::string_view field = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos ||
            !reader.Field(field.substr(0, equals), field.substr(equals + 1))) {
            why = "a value is malformed or out of range";
            return false;
        }
    }
    if (!reader.Whole()) {
        why = "a value is missing";
        return false;
    }
    // The first change to the battle, after every field and the line as a whole have been
    // accepted.
    reader.ApplyTo(battle);
    return true;
}

}  // namespace

std::string EncodeJournalLine(int number, const SavedBattle* before, const SavedBattle& after,
                              const RecordChange& change, int added) {
    std::string line = std::string(kStep) + std::to_string(number);
    // One differing figure or log brings all seven figures along, which Whole insists on; a log's
    // edit is added only if that log changed.
    if (before != nullptr && !SameFigures(*before, after)) {
        line += " ev=" + HexText(after.EnemyVesselName);
        line += " ed=" + ExactDecimal(after.EnemyDamage);
        line += " rs=" + std::to_string(after.RamSerial);
        line += std::string(" fm=") + (after.SwordFightMode ? "sword" : "rumble");
        line += " oc=" + Joined({after.Home.Hits, after.Home.Rocks, after.Home.Rams});
        line += " ec=" + Joined({after.Enemy.Hits, after.Enemy.Rocks, after.Enemy.Rams});
        line += " gc=" +
                Joined({after.Home.Blocks, after.Home.Rows, after.Enemy.Blocks, after.Enemy.Rows});
        if (before->Home.Log != after.Home.Log) {
            line += " ol=" + LogChange(before->Home.Log, after.Home.Log);
        }
        if (before->Enemy.Log != after.Enemy.Log) {
            line += " el=" + LogChange(before->Enemy.Log, after.Enemy.Log);
        }
    }
    for (const RecordedEvent& e : change.events) {
        line += " e=" + std::string(KindName(e.kind)) + "," + std::to_string(e.timeMs) + "," +
                ExactDecimal(e.ownDamage) + "," + ExactDecimal(e.enemyDamage);
    }
    // Both ships go once, after the last event. Whole refuses events without them and them without
    // events.
    if (!change.events.empty()) {
        line += " os=" + ShipText(change.own) + " es=" + ShipText(change.enemy);
    }
    if (change.report) {
        line += " rp=" + HexText(*change.report);
    }
    // Zero is left out, and the reader accepts no "add=0".
    if (added > 0) {
        line += " add=" + std::to_string(added);
    }
    // The right side is built before it is appended, so the fingerprint covers the line up to, but
    // not including, " sum=".
    line += std::string(kSum) + Fingerprint(line) + "\n";
    return line;
}

JournalRead ReadJournal(std::string_view journal, SavedBattle& battle, int waiting) {
    JournalRead read;
    while (!journal.empty()) {
        const std::size_t end = journal.find('\n');
        // Lines must follow one another without a gap, so the number expected is one more than the
        // lines read so far.
        const int number = read.lines + 1;
        if (end == std::string_view::npos) {
            read.cutShort = true;
            read.stoppedBecause = "change " + std::to_string(number) + " was cut short";
            return read;
        }
        JournalRecord record;
        std::string why;
        if (!ReadLine(journal.substr(0, end), number, battle, waiting, record, why)) {
            // The lines before this one stay applied and recorded: when change 3 is damaged,
            // `lines` is 2 and the battle stands as after change 2.
            read.stoppedBecause = "change " + std::to_string(number) + " is damaged (" + why + ")";
            return read;
        }
        // What a line added no longer waits. With 3 waiting, a line that adds 2 leaves at most 1
        // for all later lines together.
        waiting -= record.added;
        read.records.push_back(std::move(record));
        read.lines = number;
        journal.remove_prefix(end + 1);
    }
    return read;
}

}  // namespace brine
