/*
 * Plays key presses into a harness and checks the damage, counters, repair logs, stored text and
 * readouts that result. The order of presses matters, because a repair takes the last token off a
 * log and recomputes the damage from the counters. Some tests also put a data file in place before
 * the start or change the own vessel. The ram token test stands apart and calls the numbering
 * directly.
 */
#include "battle/DamageEvents.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "model/EventLog.h"

namespace brine {
namespace {

using test::Harness;

struct EventCase {
    std::string name;
    std::string presses;
    // May pass the maximum: twelve hits of 2 on a ship of 20 give 24, while the hit counter stops
    // at 10, when the damage reached 20.
    Extended homeDamage;
    Extended enemyDamage;
    std::array<int, 6> counters;  // own hits, rocks, rams; enemy hits, rocks, rams
    std::string homeLog;
    std::string enemyLog;
    // Held in millionths, so a damage of 2 is stored as 2000000.
    std::string storedDamage;
};

class EventScenarios : public testing::TestWithParam<EventCase> {};

// Sloop against Sloop: maximum 20, balls of 2, rocks of 1, rams of 1.
TEST_P(EventScenarios, RecordAndUndo) {
    const EventCase& c = GetParam();
    Harness h;
    h.Start();
    h.Press(c.presses);
    const BattleState& s = h.State();
    EXPECT_EQ(s.Home.Damage, c.homeDamage);
    EXPECT_EQ(s.Enemy.Damage, c.enemyDamage);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array<int, 6>{s.Home.Hits, s.Home.Rocks, s.Home.Rams, s.Enemy.Hits,
                                  s.Enemy.Rocks, s.Enemy.Rams}),
              c.counters);
    EXPECT_EQ(s.Home.Log, c.homeLog);
    EXPECT_EQ(s.Enemy.Log, c.enemyLog);
    EXPECT_EQ(h.DataValue("==HomeDmg=="), c.storedDamage);
    EXPECT_EQ(h.DataValue("==HDRepair=="), c.homeLog);
}

// A ram puts one token in both logs, so a repair by either ship undoes it for both: "xhU" leaves
// the home ship 1 + 2 - 1 = 2. A reset empties the logs but not the ram numbering, so the third
// ram is RM03.
INSTANTIATE_TEST_SUITE_P(
    Sloops, EventScenarios,
    testing::Values(
        EventCase{"OwnHit", "h", 2, 0, {1, 0, 0, 0, 0, 0}, ":HMHT:", "", "2000000"},
        EventCase{"OwnHitsPastTheMaximum",
                  "hhhhhhhhhhhh",
                  24,
                  0,
                  {10, 0, 0, 0, 0, 0},
                  ":HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::HMHT:",
                  "",
                  "24000000"},
        EventCase{"EnemyHeldAtMaximum",
                  "HHHHHHHHHHHR",
                  0,
                  20,
                  {0, 0, 0, 10, 0, 0},
                  "",
                  ":ENHT::ENHT::ENHT::ENHT::ENHT::ENHT::ENHT::ENHT::ENHT::ENHT::ENHT::ENRK:",
                  "0"},
        EventCase{"RamCountedForTheEnemyOnly",
                  "hhhhhhhhhhx",
                  21,
                  1,
                  {10, 0, 0, 0, 0, 1},
                  ":HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::HMHT::RM01:",
                  ":RM01:",
                  "21000000"},
        EventCase{
            "OwnRepairOfARam", "xhu", 1, 1, {0, 0, 1, 0, 0, 1}, ":RM01:", ":RM01:", "1000000"},
        EventCase{
            "OwnRepairRemovesTheRamFromBothLogs", "xu", 0, 0, {0, 0, 0, 0, 0, 0}, "", "", "0"},
        EventCase{"EnemyRepairAfterwardsMeetsNoRam", "xuU", 0, 0, {0, 0, 0, 0, 0, 0}, "", "", "0"},
        EventCase{"TwoRepairsOnOneToken", "ruu", 0, 0, {0, 0, 0, 0, 0, 0}, "", "", "0"},
        EventCase{"EnemyRepairOfARam", "xhU", 2, 0, {1, 0, 0, 0, 0, 0}, ":HMHT:", "", "2000000"},
        EventCase{"ResetThenRam", "xx0x", 1, 1, {0, 0, 1, 0, 0, 1}, ":RM03:", ":RM03:", "1000000"}),
    [](const auto& info) { return info.param.name; });

// Maximum 20, balls of 4, rocks of 1: four hits and three rocks make 19, a fifth hit is counted
// and held at 20, a rock at 20 is not counted; its repair recomputes 5 × 4 + 2 × 1... = 22.
TEST(DamageEvents, AnEnemyRepairCanLeaveTheDamageAboveTheMaximum) {
    Harness h;
    h.Start();
    h.ChooseOwn("Frigate");  // own class L: balls of 4 on the enemy
    h.Press("HHHHRRRHR");
    EXPECT_EQ(h.State().Enemy.Damage, 20);
    EXPECT_EQ(h.State().Enemy.Rocks, 3);
    h.Press("U");
    EXPECT_EQ(h.State().Enemy.Rocks, 2);
    EXPECT_EQ(h.State().Enemy.Damage, 22);
}

// The loaded damage of 7 has no counters behind it, so undoing the last hit gives 0, not 7 - 2 =
// 5.
TEST(DamageEvents, ARepairAfterARestartRecomputesFromCountersThatStartedAtZero) {
    Harness h;
    h.files.files[Harness::kData] = test::DataFileText("Sloop", "7000000", ":HMHT::HMRK::HMHT:");
    h.Start();
    EXPECT_EQ(h.State().Home.Damage, 7);
    EXPECT_EQ(h.State().Home.Log, ":HMHT::HMRK::HMHT:");
    h.Press("u");
    EXPECT_EQ(h.State().Home.Damage, 0);
    EXPECT_EQ(h.State().Home.Log, ":HMHT::HMRK:");
    EXPECT_EQ(h.DataValue("==HomeDmg=="), "0");
}

// Twelve hits of 2 make 24 of 20, or 120%, but the home label stops at 100%. The enemy's 22 of 20
// is shown in full.
TEST(DamageEvents, TheHomeReadoutIsClampedAndTheEnemyReadoutIsNot) {
    Harness h;
    h.files.files[Harness::kData] = test::DataFileText("Sloop", "0", "", "-+-+------");  // sink %
    h.Start();
    h.Press("hhhhhhhhhhhh");
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label1), "100%");
    h.ChooseOwn("Frigate");
    h.Press("HHHHRRRHRU");
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label2), "110%");
    h.Press("0");
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label1), "0%");
    EXPECT_EQ(BarPlace(h.form, ShapeId::Shape1), std::make_pair(0, 32));
}

// From 100 on, a letter and a base-36 digit encode n - 100: 135 gives AZ and 136 gives B0. The 26
// × 36 = 936 pairs run out at 1035, so 1036 repeats the text of 100.
TEST(EventLog, RamTokensStaySixCharactersPastTheNinetyNinth) {
    EXPECT_EQ(RamToken(1), ":RM01:");
    EXPECT_EQ(RamToken(10), ":RM10:");
    EXPECT_EQ(RamToken(99), ":RM99:");
    EXPECT_EQ(RamToken(100), ":RMA0:");
    EXPECT_EQ(RamToken(135), ":RMAZ:");
    EXPECT_EQ(RamToken(136), ":RMB0:");
    EXPECT_EQ(RamToken(1035), ":RMZZ:");
    EXPECT_EQ(RamToken(1036), ":RMA0:");
    EXPECT_EQ(CountRamTokens(":RM01::HMHT::RMA0:"), 2);
}

}  // namespace
}  // namespace brine
