/*
 * Writes a battle as one line of JSON and works out the figures derived from a record: percents,
 * the damage reached and whether the values lie within bounds. EncodeBattle builds the line from
 * the record, the helper Ship and Reached, and the member names and shapes must stay those that
 * DecodeBattle reads. OutOfBounds is the check a decoded battle must pass before it is handed out.
 */
#include "history/BattleRecord.h"

#include <algorithm>

#include "history/Json.h"
#include "model/FigureBounds.h"

namespace brine {

namespace {

// A missing or renamed member here makes the reader refuse the whole line, as it asks for all
// seven.
std::string Ship(const RecordedShip& ship) {
    return "{\"vessel\":" + JsonString(ship.vessel) + ",\"max\":" + ExactDecimal(ship.max) +
           ",\"ballDamage\":" + ExactDecimal(ship.ballDamage) +
           ",\"damage\":" + ExactDecimal(ship.damage) + ",\"hits\":" + std::to_string(ship.hits) +
           ",\"rocks\":" + std::to_string(ship.rocks) + ",\"rams\":" + std::to_string(ship.rams) +
           "}";
}

}  // namespace

std::optional<EventKind> KindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kEventKindNames.size(); ++i) {
        const std::string_view known = kEventKindNames[i];
        // Size and first character rule out most names cheaply. The size test must come first: it
        // turns an empty name away before name[0] is read.
        if (known.size() == name.size() && known[0] == name[0] && known == name) {
            return static_cast<EventKind>(i);
        }
    }
    return std::nullopt;
}

Extended RecordedShip::Percent() const {
    return PercentOf(damage, max);
}

Extended RecordedShip::Balls() const {
    // A ball damage of 0 or less gives 0 balls instead of a division; damage 10 at 2.5 a ball
    // gives 4.
    return ballDamage > 0 ? Divide(damage, ballDamage) : 0;
}

bool RecordedEvent::InBounds() const {
    return IsTime(timeMs) && IsShowableDamage(ownDamage) && IsShowableDamage(enemyDamage);
}

bool RecordedShip::InBounds() const {
    return IsVesselFigure(max) && IsVesselFigure(ballDamage) && IsShowableDamage(damage) &&
           IsCount(hits) && IsCount(rocks) && IsCount(rams);
}

// Names only the first group that fails, in the order tested; DecodeBattle puts the text in
// brackets after "out of range".
std::string BattleRecord::OutOfBounds() const {
    // A clock set back during a battle ends it before its start: that is no fault.
    if (!IsTime(startMs) || !IsTime(endMs)) {
        return "a time";
    }
    if (!own.InBounds() || !enemy.InBounds()) {
        return "a ship's figure";
    }
    if (!std::all_of(counts.begin(), counts.end(), IsCount) || !IsCount(eventsLeftOut) ||
        events.size() > kMostEvents) {
        return "a count";
    }
    if (!std::all_of(events.begin(), events.end(),
                     [](const RecordedEvent& e) { return e.InBounds(); })) {
        return "an event's figure";
    }
    if (reached && !(IsShowableDamage((*reached)[0]) && IsShowableDamage((*reached)[1]))) {
        return "a damage reached";
    }
    return {};
}

// Sums the counts and not the events, whose list stops at kMostEvents or is empty after a reading
// that passed them over.
std::int64_t BattleRecord::EventCount() const {
    std::int64_t total = 0;
    for (const std::int64_t count : counts) {
        total += count;
    }
    return total;
}

// The percent is monotonic in the damage (each step rounds monotonically), rising with it for a
// positive maximum and falling for a negative one: the extreme damage gives the highest percent.
Extended BattleRecord::Reached(bool ownShip) const {
    if (reached) {
        return (*reached)[ownShip ? 0 : 1];
    }
    const RecordedShip& ship = ownShip ? own : enemy;
    const bool rising = ship.max > 0;
    // Starts from the damage at the end, which is also the answer without events. With maximum
    // 100, events at 20 and 50 and an end at 30 after an undo, the result is 50. A maximum of 0 or
    // less takes the smallest value instead.
    Extended extreme = ship.damage;
    for (const RecordedEvent& e : events) {
        const Extended damage = ownShip ? e.ownDamage : e.enemyDamage;
        extreme = rising ? std::max(extreme, damage) : std::min(extreme, damage);
    }
    return extreme;
}

Extended BattleRecord::HighestPercent(bool ownShip) const {
    return PercentOf(Reached(ownShip), (ownShip ? own : enemy).max);
}

std::string EncodeBattle(const BattleRecord& b) {
    std::string line = "{\"format\":" + std::to_string(BattleRecord::kFormat) +
                       ",\"folder\":" + JsonString(b.folderKey) +
                       ",\"start\":" + std::to_string(b.startMs) +
                       ",\"end\":" + std::to_string(b.endMs) + ",\"own\":" + Ship(b.own) +
                       ",\"enemy\":" + Ship(b.enemy) + ",\"counts\":{";
    for (std::size_t i = 0; i < kEventKinds; ++i) {
        line += (i == 0 ? "" : ",") + JsonString(kEventKindNames[i]) + ":" +
                std::to_string(b.counts[i]);
    }
    // The reached pair, own ship first, has to precede the events: the reader can pass over the
    // events only if it already holds the pair.
    line += "},\"report\":" + JsonString(b.report) + ",\"reached\":[" +
            ExactDecimal(b.Reached(true)) + "," + ExactDecimal(b.Reached(false)) + "],\"events\":[";
    for (std::size_t i = 0; i < b.events.size(); ++i) {
        const RecordedEvent& e = b.events[i];
        // The kind's name goes between the quotes as it is, so KindName must give text that needs
        // no JSON escaping.
        line += (i == 0 ? "[" : ",[") + std::to_string(e.timeMs) + ",\"" +
                std::string(KindName(e.kind)) + "\"," + ExactDecimal(e.ownDamage) + "," +
                ExactDecimal(e.enemyDamage) + "]";
    }
    line += "],\"eventsLeftOut\":" + std::to_string(b.eventsLeftOut) + "}";
    return line;
}

}  // namespace brine
