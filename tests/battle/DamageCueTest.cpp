/*
 * Checks which cue CueBetween picks for the damages before and after a change. Each table row
 * passes two DamageMarks through the one parameterised test, and an empty optional stands for
 * silence. The last test pins the melee threshold at its exact edge, where extended arithmetic
 * could push it out of reach.
 */
#include "battle/DamageCue.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

// Damages of ships whose maximum is 100, so a damage is its percentage.
DamageMarks Percent(Extended own, Extended enemy, Extended ownMax = 100) {
    // The enemy's maximum is fixed, while ownMax can shrink under an unchanged damage: 50 of 100
    // is below 60 %, but 50 of 80 is 62.5 %, so a change of vessel alone can cross the threshold.
    return {own, ownMax, enemy, 100};
}

struct CueCase {
    std::string name;
    DamageMarks before;
    DamageMarks after;
    std::optional<Cue> cue;
};

class Crossings : public testing::TestWithParam<CueCase> {};

TEST_P(Crossings, PlayTheHighestThresholdCrossedUpward) {
    const CueCase& c = GetParam();
    EXPECT_EQ(CueBetween(c.before, c.after), c.cue);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Crossings,
    testing::Values(
        CueCase{"OwnReachesMelee", Percent(59, 0), Percent(60, 0), Cue::OwnMelee},
        CueCase{"OwnAboveMeleeAlready", Percent(60, 0), Percent(61, 0), std::nullopt},
        CueCase{"OwnReachesSinking", Percent(99, 0), Percent(100, 0), Cue::OwnSinking},
        CueCase{"OwnJumpsBothPlaysTheHigher", Percent(50, 0), Percent(105, 0), Cue::OwnSinking},
        CueCase{"EnemyReachesMelee", Percent(0, 59), Percent(0, 60), Cue::EnemyMelee},
        CueCase{"EnemyAboveMeleeAlready", Percent(0, 60), Percent(0, 61), std::nullopt},
        CueCase{"EnemyReachesSinking", Percent(0, 99), Percent(0, 100), Cue::EnemySinking},
        CueCase{"EnemyJumpsBothPlaysTheHigher", Percent(0, 50), Percent(0, 105), Cue::EnemySinking},
        CueCase{"AnUndoBelowPlaysNothing", Percent(61, 100), Percent(59, 99), std::nullopt},
        CueCase{"TheCrossingAfterAnUndoPlaysAgain", Percent(59, 0), Percent(60, 0), Cue::OwnMelee},
        CueCase{"AResetPlaysNothing", Percent(100, 100), Percent(0, 0), std::nullopt},
        CueCase{"BothShipsAtOneHeightTheOwn", Percent(59, 59), Percent(60, 60), Cue::OwnMelee},
        CueCase{"TheEnemysSinkingOverTheOwnMelee", Percent(59, 99), Percent(60, 100),
                Cue::EnemySinking},
        CueCase{"ASmallerVesselCrosses", Percent(50, 0, 100), Percent(50, 0, 80), Cue::OwnMelee},
        CueCase{"AVesselThatTakesNoDamage", Percent(0, 0, 0), Percent(5, 0, 0), std::nullopt}),
    [](const auto& info) { return info.param.name; });

// Exactly 60 of 100 has reached 60 %, though 100 × the extended 0.6 lies just above 60.
TEST(DamageCue, ExactlySixtyPercentIsTheMeleeMaximum) {
    // Keeps the next check meaningful: if the product were not above 60, a plain comparison of 60
    // with it would pass as well.
    EXPECT_GT(Extended{100} * kMeleeShare, Extended{60});
    EXPECT_EQ(CueBetween(Percent(59.9L, 0), Percent(60, 0)), Cue::OwnMelee);
    // The allowance at the edge must stay small: 59.9 does not count as 60.
    EXPECT_EQ(CueBetween(Percent(59, 0), Percent(59.9L, 0)), std::nullopt);
}

}  // namespace
}  // namespace brine
