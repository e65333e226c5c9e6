/*
 * Copies a battle's figures out of the live state and turns them into a text snapshot and back.
 * Encode writes a header, ten keyed lines in a fixed order, the recorder's lines and a checksum;
 * Decode walks the same order, takes two earlier headers as well, and hands what follows to the
 * caller as the journal. Decode builds its result apart and returns it only when every value has
 * passed, otherwise giving a reason in `why`.
 */
#include "battle/SavedBattle.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "io/Fingerprint.h"
#include "model/FigureBounds.h"
#include "text/HexText.h"

namespace brine {

namespace {

// The first version had no journal, the second no checksum over the snapshot; a program of an
// earlier version takes a later battle for one it cannot read.
constexpr std::string_view kHeader = "brinecount-battle 3";
// Must stay as long as kHeader, because Decode cuts the header off by kHeader's length whichever
// of the three it found.
constexpr std::string_view kSecondHeader = "brinecount-battle 2";
constexpr std::string_view kFirstHeader = "brinecount-battle 1";
constexpr std::string_view kSum = "snapshot-sum ";
// Checked before 64 is taken from the exponent, so that the subtraction cannot overflow an int.
constexpr int kLargestExponent = 16500;

template <typename Integer>
std::optional<Integer> Number(std::string_view text) {
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For the unsigned significand a minus sign is refused too, so "+-5" is no number.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// x = ±significand × 2^(exponent − 64), with the 64-bit significand whole: exact both ways.
std::string ExactText(Extended x) {
    // Zero has no leading bit to scale. A negative zero is written the same way and loses its
    // sign.
    if (x == 0) {
        return "+0 0";
    }
    int exponent = 0;
    // The fraction lies from 0.5 up to, but not including, 1, so times 2^64 it fits 64 bits. For 1
    // the fraction is 0.5 and the exponent 1, giving "+9223372036854775808 1"; reading takes 2^63
    // × 2^(1 − 64), which is 1 again.
    const Extended fraction = std::frexp(std::fabs(x), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return (x < 0 ? "-" : "+") + std::to_string(significand) + " " + std::to_string(exponent);
}

std::optional<Extended> FromExactText(std::string_view text) {
    const std::size_t space = text.find(' ');
    // A space at 2 or later leaves at least one character between the sign and the space, and
    // makes text[0] valid to read.
    if (space == std::string_view::npos || space < 2 || (text[0] != '+' && text[0] != '-')) {
        return std::nullopt;
    }
    const auto significand = Number<std::uint64_t>(text.substr(1, space - 1));
    const auto exponent = Number<int>(text.substr(space + 1));
    if (!significand || !exponent || *exponent < -kLargestExponent ||
        *exponent > kLargestExponent) {
        return std::nullopt;
    }
    const Extended magnitude = std::ldexp(static_cast<Extended>(*significand), *exponent - 64);
    // An exponent within the limit can still carry the result to infinity.
    if (!std::isfinite(magnitude)) {
        return std::nullopt;
    }
    return text[0] == '-' ? -magnitude : magnitude;
}

std::optional<std::int32_t> Counter(std::string_view text) {
    const auto value = Number<std::int32_t>(text);
    return value && IsCount(*value) ? value : std::nullopt;
}

// "a b c ..." into as many counters.
bool Counters(std::string_view text, std::initializer_list<std::int32_t*> targets) {
    std::size_t i = 0;
    for (std::int32_t* target : targets) {
        // The last counter takes all that is left. With three targets, "1 2 3 4" leaves "3 4",
        // which is no number, and "1 2" runs out of spaces at the second; both are refused.
        const std::size_t space = ++i < targets.size() ? text.find(' ') : text.size();
        if (space == std::string_view::npos) {
            return false;
        }
        const auto value = Counter(text.substr(0, space));
        if (!value) {
            return false;
        }
        *target = *value;
        text.remove_prefix(std::min(text.size(), space + 1));
    }
    return true;
}

// "a b c ..." from as many counters.
std::string CounterText(std::initializer_list<std::int32_t> counters) {
    std::string text;
    for (const std::int32_t counter : counters) {
        text += (text.empty() ? "" : " ") + std::to_string(counter);
    }
    return text;
}

}  // namespace

SavedBattle SavedBattle::Of(const BattleState& s, std::string tableKey) {
    SavedBattle saved;
    saved.TableKey = std::move(tableKey);
    saved.TakeFigures(s);
    return saved;
}

// Leaves TableKey and Recorded as they are. The own ship's damage is not among the figures taken.
void SavedBattle::TakeFigures(const BattleState& s) {
    EnemyVesselName = s.Enemy.VesselName;
    EnemyDamage = s.Enemy.Damage;
    RamSerial = s.RamSerial;
    SwordFightMode = s.SwordFightMode;
    for (const Ship ship : {Ship::Home, Ship::Enemy}) {
        const ShipFigures& figures = s.Of(ship);
        SavedShip& to = Of(ship);
        to.Log = figures.Log;  // keeps its room: no allocation once the log has grown
        to.Hits = figures.Hits;
        to.Rocks = figures.Rocks;
        to.Rams = figures.Rams;
        to.Blocks = figures.Blocks;
        to.Rows = figures.Rows;
    }
}

// Covers the same fields as TakeFigures. One added there but not here could change without this
// noticing. The logs come last, after the cheap comparisons of counters.
bool SavedBattle::SameFiguresAs(const BattleState& s) const {
    const auto same = [](const SavedShip& kept, const ShipFigures& now) {
        return kept.Hits == now.Hits && kept.Rocks == now.Rocks && kept.Rams == now.Rams &&
               kept.Blocks == now.Blocks && kept.Rows == now.Rows && kept.Log == now.Log;
    };
    return EnemyVesselName == s.Enemy.VesselName && EnemyDamage == s.Enemy.Damage &&
           RamSerial == s.RamSerial && SwordFightMode == s.SwordFightMode && same(Home, s.Home) &&
           same(Enemy, s.Enemy);
}

std::string SavedBattle::Encode() const {
    std::string text(kHeader);
    // Written as it is, unlike the names and logs, so the key must hold no line break.
    text += "\ntable " + TableKey;
    text += "\nenemy-vessel " + HexText(EnemyVesselName);
    text += "\nenemy-damage " + ExactText(EnemyDamage);
    text += "\nenemy-log " + HexText(Enemy.Log);
    text += "\nram-serial " + std::to_string(RamSerial);
    text += std::string("\nfight-mode ") + (SwordFightMode ? "sword" : "rumble");
    text += "\nown-counters " + CounterText({Home.Hits, Home.Rocks, Home.Rams});
    text += "\nenemy-counters " + CounterText({Enemy.Hits, Enemy.Rocks, Enemy.Rams});
    text += "\nown-log " + HexText(Home.Log);
    text += "\ngauge-counters " + CounterText({Home.Blocks, Home.Rows, Enemy.Blocks, Enemy.Rows});
    text += "\n";
    // Has to consist of whole lines that begin with "battle " or "ended ", since Decode finds the
    // end of this part by those words.
    text += Recorded;
    // Taken over all the text so far, header and line breaks included, before the checksum's own
    // line is added.
    const std::string sum = Fingerprint(text);
    text += kSum;
    text += sum;
    text += "\n";
    return text;
}

std::optional<SavedBattle> SavedBattle::Decode(std::string_view text, std::string& why,
                                               std::string_view* journal) {
    // The order in which Encode writes the lines; the values below are picked by their place in
    // this list.
    static constexpr std::string_view kKeys[] = {
        "table",      "enemy-vessel", "enemy-damage",   "enemy-log", "ram-serial",
        "fight-mode", "own-counters", "enemy-counters", "own-log",   "gauge-counters"};
    std::vector<std::string_view> values;
    const bool first = text.starts_with(kFirstHeader);
    const bool summed = text.starts_with(kHeader);
    // The line break must follow the version at once, so "brinecount-battle 30" is not taken for
    // version 3.
    if (!(first || summed || text.starts_with(kSecondHeader)) ||
        text.substr(kHeader.size(), 1) != "\n") {
        why = "not a saved battle, or cut short";
        return std::nullopt;
    }
    const std::string_view whole = text;
    text.remove_prefix(kHeader.size() + 1);
    for (const std::string_view key : kKeys) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (end == std::string_view::npos || !line.starts_with(key) || line.size() <= key.size() ||
            line[key.size()] != ' ') {
            why = end == std::string_view::npos
                      ? "not a saved battle, or cut short"
                      : "line '" + std::string(key) + "' missing or malformed";
            return std::nullopt;
        }
        values.push_back(line.substr(key.size() + 1));
        text.remove_prefix(end + 1);
    }
    // The record's lines follow: the recorder reads them back. Then the journal, if any.
    std::string_view rest = text;
    while (rest.starts_with("battle ") || rest.starts_with("ended ")) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) {
            why = "not a saved battle, or cut short";
            return std::nullopt;
        }
        rest.remove_prefix(end + 1);
    }
    // The first version ends with the record's lines, so nothing may follow them.
    if (first && !rest.empty()) {
        why = "more lines than a saved battle has";
        return std::nullopt;
    }
    text = text.substr(0, text.size() - rest.size());
    if (summed) {
        const std::size_t end = rest.find('\n');
        // The length of everything before the checksum line, counted from the header, which is the
        // stretch Encode took its fingerprint over.
        const std::size_t covered = whole.size() - rest.size();
        if (!rest.starts_with(kSum) || end == std::string_view::npos ||
            rest.substr(kSum.size(), end - kSum.size()) != Fingerprint(whole.substr(0, covered))) {
            why = "its checksum does not match";
            return std::nullopt;
        }
        rest.remove_prefix(end + 1);
    }
    // A view into the caller's text, valid as long as that is. It is set before the values are
    // checked, so it may be filled although the result is none.
    if (journal != nullptr) {
        *journal = rest;
    }
    SavedBattle saved;
    saved.TableKey = std::string(values[0]);
    const auto vessel = FromHexText(values[1]);
    const auto damage = FromExactText(values[2]);
    const auto enemyLog = FromHexText(values[3]);
    const auto serial = Counter(values[4]);
    const auto homeLog = FromHexText(values[8]);
    const bool modeKnown = values[5] == "sword" || values[5] == "rumble";
    // Each optional is tested before it is used. The counters go straight into `saved`, which is
    // dropped if any of them fails.
    if (!vessel || !damage || !IsShowableDamage(*damage) || !enemyLog || !serial || !homeLog ||
        !modeKnown ||
        !Counters(values[6], {&saved.Home.Hits, &saved.Home.Rocks, &saved.Home.Rams}) ||
        !Counters(values[7], {&saved.Enemy.Hits, &saved.Enemy.Rocks, &saved.Enemy.Rams}) ||
        !Counters(values[9],
                  {&saved.Home.Blocks, &saved.Home.Rows, &saved.Enemy.Blocks, &saved.Enemy.Rows})) {
        why = "a value is malformed";
        return std::nullopt;
    }
    saved.EnemyVesselName = *vessel;
    saved.EnemyDamage = *damage;
    saved.Enemy.Log = *enemyLog;
    saved.RamSerial = *serial;
    saved.SwordFightMode = values[5] == "sword";
    saved.Home.Log = *homeLog;
    saved.Recorded = std::string(text);
    return saved;
}

}  // namespace brine
