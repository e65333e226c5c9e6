/*
 * Checks the JSON that FeedStateFields and FeedStateJson make of a battle's state, its record and
 * two readout texts. Battle builds the state for both tests. The first compares the whole text, so
 * a field added, renamed or moved breaks it, while the second looks for one fragment per row. The
 * readouts are handed in ready-made and do not follow from the damages.
 */
#include "feed/FeedState.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

// DisplayClamp comes last, once damages and maxima are in place: an own damage of 75 with a
// maximum of 60 is then shown as 60, while the damage itself stays 75.
BattleState Battle(Extended own, Extended ownMax, Extended enemy, Extended enemyMax, bool sword) {
    BattleState state;
    state.Home.VesselName = "Cutter";
    state.Home.Damage = own;
    state.Home.Max = ownMax;
    state.Home.Hits = 3;
    // Split in two because a hex escape takes in every hex digit that follows, and the c of
    // "clair" is one. The JSON carries the same letter as UTF-8, C3 89.
    state.Enemy.VesselName =
        "\xC9"
        "clair";  // Windows-1252
    state.Enemy.Damage = enemy;
    state.Enemy.Max = enemyMax;
    state.Enemy.Rams = 1;
    state.SwordFightMode = sword;
    state.DisplayClamp();
    return state;
}

// The whole state of one battle, field for field.
TEST(FeedState, IsTheWholeShownStateInJson) {
    const BattleState state = Battle(12.5L, 50, 0, 40, false);
    BattleRecord record;
    record.folderKey = "a1b2";
    record.startMs = 1798761600000;  // 2027-01-01T00:00:00Z
    // 5250 ms after startMs, which gives the 00:00:05.250Z expected as the last event's time.
    record.events.push_back({1798761605250, EventKind::OwnHit, 12.5L, 0});
    // One own hit here against three in the state: the expected "hits":3 comes from the state.
    record.counts[static_cast<std::size_t>(EventKind::OwnHit)] = 1;
    record.report = "Cutter \"12.5\" : 0";
    const std::optional<BattleRecord> battle = record;
    EXPECT_EQ(FeedStateJson(7, FeedStateFields({state, battle, "5.0", "0.0"})),
              "{\"version\":7,\"board\":\"rumble\","
              "\"own\":{\"vessel\":\"Cutter\",\"readout\":\"5.0\",\"damage\":\"12.5\","
              "\"shown\":\"12.5\",\"max\":\"50\",\"percent\":\"25\",\"hits\":3,\"rocks\":0,"
              "\"rams\":0,\"gauge\":{\"rows\":3,\"lowest\":[false,false,true]}},"
              "\"enemy\":{\"vessel\":\"\xC3\x89"
              "clair\",\"readout\":\"0.0\",\"damage\":\"0\","
              "\"shown\":\"0\",\"max\":\"40\",\"percent\":\"0\",\"hits\":0,\"rocks\":0,"
              "\"rams\":1,\"gauge\":{\"rows\":0,\"lowest\":[]}},"
              "\"battle\":{\"id\":\"a1b2-1798761600000\",\"start\":\"2027-01-01T00:00:00.000Z\","
              "\"events\":1,\"lastEvent\":{\"kind\":\"own-hit\","
              "\"time\":\"2027-01-01T00:00:05.250Z\"},"
              "\"report\":\"Cutter \\\"12.5\\\" : 0\"}}");
}

// The damages are the exact texts the tally holds, the own shown one held within its maximum,
// and the gauge is the plan the window draws for what is shown.
TEST(FeedState, HoldsTheExactDamagesAndTheGaugePlan) {
    const struct {
        const char* name;
        BattleState state;
        // Only this fragment is compared, so a row says nothing about the other fields.
        const char* part;  // in the JSON
    } rows[] = {
        {"a third", Battle(1 / 3.0L * 60, 60, 0, 40, true),
         "\"damage\":\"20\",\"shown\":\"20\",\"max\":\"60\",\"percent\":\"33.333333333333333336\""},
        {"the own past its maximum, shown at it", Battle(75, 60, 0, 40, true),
         "\"damage\":\"75\",\"shown\":\"60\",\"max\":\"60\",\"percent\":\"100\""},
        {"negative, shown at 0", Battle(-5, 60, 0, 40, false), "\"damage\":\"-5\",\"shown\":\"0\""},
        {"blocks and the bar past 60 %", Battle(45, 60, 0, 40, true),
         "\"gauge\":{\"blocks\":36,\"bar\":{\"height\":"},
        {"no battle yet", Battle(0, 60, 0, 40, false), "\"battle\":null}"},
        {"a name with a line break, escaped for the stream's one line",
         [] {
             BattleState s = Battle(0, 60, 0, 40, false);
             s.Home.VesselName = "Sloop\ndata: x\x01";
             return s;
         }(),
         "\"vessel\":\"Sloop\\ndata: x\\u0001\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string json =
            FeedStateJson(1, FeedStateFields({row.state, std::nullopt, "", ""}));
        EXPECT_NE(json.find(row.part), std::string::npos) << json;
    }
}

}  // namespace
}  // namespace brine
