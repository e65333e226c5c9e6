/*
 * Sets up a battle state, lets the readouts write to a test face and compares the label texts.
 * Display options are applied in a fixed order in which a later step overwrites an earlier one,
 * and a label keeps its form text when no step applies. The last test goes through the harness
 * instead, because block counts come from the boards.
 */
#include "battle/Readouts.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "TestFace.h"

namespace brine {
namespace {

using test::TestFace;

struct ReadoutCase {
    std::string name;
    // The signs after the first stand for sink scale, balls, percent and blocks, in that order.
    std::string options;  // ten signs, MeleeScale first
    std::string home;
    std::string enemy;
};

class ReadoutFlags : public testing::TestWithParam<ReadoutCase> {};

// Home 13 of 20 at 2 per ball, 14 blocks; enemy 25 of 20 (unclamped) at 4 per ball, 36 blocks.
TEST_P(ReadoutFlags, TheLastApplicableStepStands) {
    const ReadoutCase& c = GetParam();
    BattleState state;
    state.Reset();
    state.Options = test::OptionSigns(c.options);
    state.Enemy.Damage = 25;
    state.Enemy.BallDamage = 4;
    state.Home.Blocks = 14;
    state.Enemy.Blocks = 36;
    TestFace form;
    Readouts readouts(state, form);
    readouts.RefreshHomeReadout(13);
    readouts.RefreshEnemyReadout();
    EXPECT_EQ(form.CaptionOf(LabelId::Label1), c.home);
    EXPECT_EQ(form.CaptionOf(LabelId::Label2), c.enemy);
}

// The melee scale takes 60% of the maximum: 13 of 12 is 108% and 25 of 12 is 208%. Percent needs a
// scale, and melee wins if both are on. Percent overwrites balls, and blocks overwrite both. The
// enemy's 25 / 4 = 6.25 appears as 6.2.
INSTANTIATE_TEST_SUITE_P(
    Flags, ReadoutFlags,
    testing::Values(ReadoutCase{"None", "----------", "00.0", "00.0"},
                    ReadoutCase{"BallsAlone", "--+-------", "6.5", "6.2"},
                    ReadoutCase{"PercentSink", "-+-+------", "65%", "125%"},
                    ReadoutCase{"PercentMelee", "+--+------", "108%", "208%"},
                    ReadoutCase{"BallsWithBothScales", "+++-------", "6.5", "6.2"},
                    ReadoutCase{"PercentBothScalesMeleeWins", "++-+------", "108%", "208%"},
                    ReadoutCase{"PercentNoScale", "---+------", "00.0", "00.0"},
                    ReadoutCase{"BallsAndPercent", "-+++------", "65%", "125%"},
                    ReadoutCase{"BlocksWithAll", "+++++-----", "14", "36"},
                    ReadoutCase{"UnusedOptionsChangeNothing", "--+---+-++", "6.5", "6.2"}),
    [](const auto& info) { return info.param.name; });

struct ScaleCase {
    std::string name;
    std::string options;
    Extended homeMax;
    Extended homeBall;
    std::string label3;
};

class ScaleFigures : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleFigures, ShowTheBallsEachShipCanTake) {
    const ScaleCase& c = GetParam();
    BattleState state;
    state.Reset();
    state.Options = test::OptionSigns(c.options);
    state.Home.Max = c.homeMax;
    state.Home.BallDamage = c.homeBall;
    TestFace form;
    Readouts(state, form).RefreshScaleFigures();
    EXPECT_EQ(form.CaptionOf(LabelId::Label3), c.label3);
    if (c.options != "----------") {
        // Sink is tested first because it stands when both scales are on. The enemy keeps its
        // reset values, giving 20 / 2 = 10.0 for sink and 12 / 2 = 6.0 for melee.
        EXPECT_EQ(form.CaptionOf(LabelId::Label4), c.options[1] == '+' ? "Sk:10.0" : "Mx:6.0");
    }
}

// Digits are cut, not rounded: 50 / 3 = 16.66 shows as 16.6. Melee gives 22 × 0.6 / 2 = 6.6. With
// both scales on sink stands here, whereas the percent readout prefers melee.
INSTANTIATE_TEST_SUITE_P(
    Figures, ScaleFigures,
    testing::Values(ScaleCase{"Melee22", "+---------", 22, 2, "Mx:6.6"},
                    ScaleCase{"Sink22", "-+--------", 22, 2, "Sk:11.0"},
                    ScaleCase{"Sink50By3", "-+--------", 50, 3, "Sk:16.6"},
                    ScaleCase{"BothSinkStands", "++--------", 22, 2, "Sk:11.0"},
                    ScaleCase{"NeitherKeepsForm", "----------", 22, 2, "SF:00.0"},
                    ScaleCase{"ZeroMaximum", "+---------", 0, 2, "Mx:0.0"}),
    [](const auto& info) { return info.param.name; });

// Options are switched on one after another and stay on, so each check shows which text overwrites
// the earlier ones. Balls win over percent here, the reverse of the damage readouts, and blocks
// still come last.
TEST(Readouts, ZeroTextsPutPercentBeforeBalls) {
    BattleState state;
    state.Reset();
    TestFace form;
    Readouts readouts(state, form);
    // Set after the readouts were built; they work on this same state, so the next call sees it.
    state.Options[static_cast<std::size_t>(Option::ShowPercent)] = true;
    readouts.ShowZeroReadouts();
    EXPECT_EQ(form.CaptionOf(LabelId::Label1), "0%");
    state.Options[static_cast<std::size_t>(Option::ShowBalls)] = true;
    readouts.ShowZeroReadouts();
    EXPECT_EQ(form.CaptionOf(LabelId::Label2), "0.0");
    state.Options[static_cast<std::size_t>(Option::ShowBlocks)] = true;
    readouts.ShowZeroReadouts();
    EXPECT_EQ(form.CaptionOf(LabelId::Label1), "0");
}

TEST(Readouts, APercentOfAZeroMaximumShowsZero) {
    BattleState state;
    state.Reset();
    state.Home.Max = 0;
    state.Options[static_cast<std::size_t>(Option::ShowPercent)] = true;
    // Without a scale the percent step would not apply and the label would keep 00.0, leaving the
    // zero maximum untested.
    state.Options[static_cast<std::size_t>(Option::MeleeScale)] = true;
    TestFace form;
    Readouts(state, form).RefreshHomeReadout(0);
    EXPECT_EQ(form.CaptionOf(LabelId::Label1), "0%");
}

// Blocks are counted by the sword-fight boards: after a switch to the rumble boards the block
// readouts keep the last counts while the damage goes on.
TEST(Readouts, BlockReadoutsKeepTheLastSwordFightCountsOnTheRumbleBoards) {
    test::Harness h;
    h.files.files[test::Harness::kData] = test::DataFileText("Sloop", "0", "", "----+-----");
    h.Start();
    h.Press("hhH");
    const std::string home = h.form.CaptionOf(LabelId::Label1);
    const std::string enemy = h.form.CaptionOf(LabelId::Label2);
    // Makes sure the count has moved off zero, since otherwise the unchanged home label below
    // would prove little.
    EXPECT_NE(home, "0");
    h.tool.Image5MouseUp();
    // These hits add damage on the rumble boards, but the labels must match the texts saved before
    // the switch.
    h.Press("hhHH");
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label1), home);
    EXPECT_EQ(h.form.CaptionOf(LabelId::Label2), enemy);
}

}  // namespace
}  // namespace brine
