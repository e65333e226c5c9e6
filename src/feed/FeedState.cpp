/*
 * Builds the feed's JSON by joining text in a fixed order, so equal facts give equal text and two
 * results can be compared. The fields are made without the version, which is put in front
 * separately; otherwise a new version alone would look like a change. Each ship goes through the
 * same writer, with the damage to show passed in beside its figures.
 */
#include "feed/FeedState.h"

#include "gauge/GaugePlan.h"
#include "history/EventKind.h"
#include "history/HistoryText.h"
#include "history/Json.h"
#include "text/Windows1252.h"

namespace brine {

namespace {

// Quoted as a string, since a reader that parses numbers as doubles could round the digits.
std::string Decimal(Extended x) {
    return JsonString(ExactDecimal(x));
}

// One ship: its damage as the tally holds it, and as the window shows it (the own held within
// its maximum), with the percent and the gauge of what is shown, from the plan the window draws.
std::string ShipJson(const ShipFigures& ship, Extended shown, bool swordFight,
                     const std::string& readout) {
    // Taken from the shown damage, not the tally's, so percent and gauge agree with the window.
    const Extended percent = PercentOf(shown, ship.Max);
    std::string gauge;
    if (swordFight) {
        const SwordFightPlan plan = PlanSwordFight(percent);
        gauge = "{\"blocks\":" + std::to_string(plan.blocks) +
                ",\"bar\":{\"height\":" + std::to_string(plan.bar.height) +
                ",\"top\":" + std::to_string(plan.bar.top) + "}}";
    } else {
        const RumblePlan plan = PlanRumble(percent);
        gauge = "{\"rows\":" + std::to_string(plan.rows) + ",\"lowest\":[";
        // Three rows with only the last one lowest give "lowest":[false,false,true]; no rows give
        // an empty list.
        for (int row = 0; row < plan.rows; ++row) {
            gauge +=
                std::string(row > 0 ? "," : "") +
                (plan.looks[static_cast<std::size_t>(row)] == RowLook::Lowest ? "true" : "false");
        }
        gauge += "]}";
    }
    // The names and readouts are Windows-1252 bytes and JSON is UTF-8, so they are converted
    // before quoting.
    return "{\"vessel\":" + JsonString(Windows1252ToUtf8(ship.VesselName)) +
           ",\"readout\":" + JsonString(Windows1252ToUtf8(readout)) +
           ",\"damage\":" + Decimal(ship.Damage) + ",\"shown\":" + Decimal(shown) +
           ",\"max\":" + Decimal(ship.Max) + ",\"percent\":" + Decimal(percent) +
           ",\"hits\":" + std::to_string(ship.Hits) + ",\"rocks\":" + std::to_string(ship.Rocks) +
           ",\"rams\":" + std::to_string(ship.Rams) + ",\"gauge\":" + gauge + "}";
}

std::string BattleJson(const std::optional<BattleRecord>& battle) {
    if (!battle) {
        return "null";
    }
    std::string last = "null";
    // A battle without events keeps "lastEvent" null; back() on an empty list is undefined.
    if (!battle->events.empty()) {
        const RecordedEvent& event = battle->events.back();
        last = "{\"kind\":" + JsonString(KindName(event.kind)) +
               ",\"time\":" + JsonString(UtcText(event.timeMs)) + "}";
    }
    // Folder key and start in milliseconds: "a" and 1000 give "a-1000".
    return "{\"id\":" + JsonString(battle->folderKey + "-" + std::to_string(battle->startMs)) +
           ",\"start\":" + JsonString(UtcText(battle->startMs)) +
           ",\"events\":" + std::to_string(battle->EventCount()) + ",\"lastEvent\":" + last +
           ",\"report\":" + JsonString(battle->report) + "}";
}

}  // namespace

// `fields` comes without braces and must not be empty, or the comma would be left hanging: 7 and
// "board":"rumble" give {"version":7,"board":"rumble"}.
std::string FeedStateJson(std::uint64_t version, std::string_view fields) {
    return "{\"version\":" + std::to_string(version) + "," + std::string(fields) + "}";
}

std::string FeedStateFields(const FeedFacts& facts) {
    const BattleState& state = facts.state;
    // Only the own ship has a separate shown damage; the enemy's tally is shown as it is.
    return std::string("\"board\":") + (state.SwordFightMode ? "\"sword-fight\"" : "\"rumble\"") +
           ",\"own\":" +
           ShipJson(state.Home, state.ShownHomeDamage, state.SwordFightMode, facts.ownReadout) +
           ",\"enemy\":" +
           ShipJson(state.Enemy, state.Enemy.Damage, state.SwordFightMode, facts.enemyReadout) +
           ",\"battle\":" + BattleJson(facts.battle);
}

}  // namespace brine
