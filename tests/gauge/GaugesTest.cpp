/*
 * Draws the damage gauges of both ships on a TestFace and compares pixels, bar positions and the
 * counters in BattleState with expected figures. The fixture gives both ships one damage; one test
 * draws it in sword-fight mode as blocks and a bar, the other in rumble mode as rows. The two
 * modes share the face but keep separate counters, so drawing in one must leave the other's
 * counter alone. The later tests cover block thresholds and cells, the switch between modes and a
 * maximum of zero.
 */
#include "gauge/Gauges.h"

#include <gtest/gtest.h>

#include "TestFace.h"

namespace brine {
namespace {

using namespace test;

// One damage and what each mode draws for it. The bars are given per ship because they stop at
// different heights: at damage 25 the home bar stays at 20 while the enemy bar reaches 32.
struct GaugeCase {
    std::string name;
    Extended damage;  // against a maximum of 20, on both ships
    int blocks;
    BarPlacement homeBar;
    BarPlacement enemyBar;
    int rows;
    int lowestRow;  // the row drawn from Image20; 0 when none
};

class GaugeDrawing : public testing::TestWithParam<GaugeCase> {
  protected:
    BattleState state;
    TestFace form;
    // Must stay declared after state and form: members are built in declaration order, and this
    // one is built from those two. SetUp changes state later, and the gauges have to see that
    // change.
    Gauges gauges{state, form};

    void SetUp() override {
        // The fixture sets neither the maximum of 20 nor sword-fight mode, so both have to hold
        // after Reset.
        state.Reset();
        state.Home.Damage = GetParam().damage;
        state.Enemy.Damage = GetParam().damage;
    }

    // Every cell holds the block sprite exactly when its block is drawn; the rest shows the board.
    void ExpectBlocks(int dx, int count) {
        const PixelPicture& face = form.PictureOf(PictureId::Image1).picture;
        for (int block = 1; block <= kBlockCount; ++block) {
            const PixelRect cell = Shifted(BlockCell(block), dx);
            EXPECT_TRUE(AllOf(face, cell, block <= count ? kBlockSprite : kSwordBoard))
                << "block " << block << " at x " << cell.left;
        }
        // HasFailure covers the whole test so far, so a failure before this call also writes the
        // picture.
        if (HasFailure()) {
            WritePpm(face, std::string("gauge-") + GetParam().name + ".ppm");
        }
    }

    void ExpectRows(int dx, int count, int lowest) {
        const PixelPicture& face = form.PictureOf(PictureId::Image1).picture;
        for (int row = 1; row <= kRumbleRowCount; ++row) {
            // With count 3 and lowest 3, rows 1 and 2 are plain, row 3 has the lowest-row picture
            // and every later row still shows the board.
            const std::uint32_t expected =
                row > count ? kRumbleBoard : (row == lowest ? kLowestRow : kPlainRow);
            EXPECT_TRUE(AllOf(face, Shifted(RumbleRow(row), dx), expected)) << "row " << row;
        }
        // The board's left column stays outside the rows.
        EXPECT_TRUE(AllOf(face, PixelRect{41 + dx, 3, 42 + dx, 63}, kRumbleBoard));
    }
};

TEST_P(GaugeDrawing, SwordFightBlocksAndBar) {
    const GaugeCase& c = GetParam();
    gauges.DrawHomeGauge();
    gauges.DrawEnemyGauge();
    EXPECT_EQ(state.Home.Blocks, std::min(c.blocks, 36));
    EXPECT_EQ(state.Enemy.Blocks, c.blocks);
    ExpectBlocks(0, state.Home.Blocks);
    ExpectBlocks(kEnemyGaugeOffset, state.Enemy.Blocks);
    EXPECT_EQ(BarPlace(form, ShapeId::Shape1), std::make_pair(c.homeBar.height, c.homeBar.top));
    EXPECT_EQ(BarPlace(form, ShapeId::Shape2), std::make_pair(c.enemyBar.height, c.enemyBar.top));
    EXPECT_EQ(state.Home.Rows, 0);  // the other mode's counter is not touched
}

TEST_P(GaugeDrawing, RumbleRows) {
    const GaugeCase& c = GetParam();
    // No case in the table gives 7 blocks, so a rumble draw that wrote this counter would show up
    // in the last check.
    state.Home.Blocks = 7;
    state.SwordFightMode = false;
    gauges.DrawHomeGauge();
    gauges.DrawEnemyGauge();
    EXPECT_EQ(state.Home.Rows, c.rows);
    EXPECT_EQ(state.Enemy.Rows, c.rows);
    ExpectRows(0, c.rows, c.lowestRow);
    ExpectRows(kEnemyGaugeOffset, c.rows, c.lowestRow);
    // The bar stays empty in rumble mode even for damage 20 and 25, which raise it in a sword
    // fight.
    EXPECT_EQ(BarPlace(form, ShapeId::Shape1), std::make_pair(0, 32));
    EXPECT_EQ(state.Home.Blocks, 7);
}

// Damage 0.5 of 20 is 2.5 percent, past the first block's 1.666, so one block and no row. Damage
// 13 is 65 percent: all 36 blocks are full at 60, and the bar takes over with height 2. Height and
// top of a raised bar add up to 33, so its foot stays put as it grows.
INSTANTIATE_TEST_SUITE_P(AtMaximum20, GaugeDrawing,
                         testing::Values(GaugeCase{"Zero", 0, 0, {0, 32}, {0, 32}, 0, 0},
                                         GaugeCase{"Negative", -3, 0, {0, 32}, {0, 32}, 0, 0},
                                         GaugeCase{"Half", 0.5L, 1, {0, 32}, {0, 32}, 0, 0},
                                         GaugeCase{"One", 1, 3, {0, 32}, {0, 32}, 1, 1},
                                         GaugeCase{"Four", 4, 12, {0, 32}, {0, 32}, 2, 2},
                                         GaugeCase{"Five", 5, 15, {0, 32}, {0, 32}, 3, 3},
                                         GaugeCase{"Eleven", 11, 33, {0, 32}, {0, 32}, 6, 6},
                                         GaugeCase{"Thirteen", 13, 36, {2, 31}, {2, 31}, 6, 6},
                                         GaugeCase{"Twenty", 20, 36, {20, 13}, {20, 13}, 6, 6},
                                         GaugeCase{"TwentyFive", 25, 36, {20, 13}, {32, 1}, 6, 6}),
                         [](const auto& info) { return info.param.name; });

// The steps are 5/3 percent each, cut and not rounded after three decimals: 35 steps give 58.333.
// The comparison is exact, so computing the fraction instead would fail here.
TEST(GaugePlan, ThresholdsAreTheCutDecimals) {
    EXPECT_EQ(BlockThreshold(1), 1.666L);
    EXPECT_EQ(BlockThreshold(3), 5.0L);
    EXPECT_EQ(BlockThreshold(35), 58.333L);
    EXPECT_EQ(BlockThreshold(36), 60.0L);
    EXPECT_EQ(BlockCell(2), (PixelRect{62, 58, 66, 63}));
    EXPECT_EQ(BlockCell(36), (PixelRect{58, 33, 62, 38}));
    EXPECT_EQ(RumbleRow(6), (PixelRect{42, 29, 66, 34}));
}

TEST(FightMode, SwitchesPicturesAndKeepsTheOtherModesCounter) {
    BattleState state;
    state.Reset();
    state.Home.Damage = 4;
    TestFace form;
    Gauges gauges(state, form);
    // Hidden first, so that the check for it being shown proves that ShowRumbleBoards does it.
    form.SetPictureVisible(PictureId::Image5, false);
    gauges.ShowRumbleBoards();
    EXPECT_FALSE(state.SwordFightMode);
    EXPECT_EQ(form.PictureOf(PictureId::Image4).picture.At(0, 0),
              form.PictureOf(PictureId::Image15).picture.At(0, 0));
    EXPECT_EQ(form.PictureOf(PictureId::Image5).picture.At(0, 0),
              form.PictureOf(PictureId::Image18).picture.At(0, 0));
    EXPECT_TRUE(form.PictureOf(PictureId::Image5).shown);
    EXPECT_EQ(state.Home.Rows, 2);
    EXPECT_EQ(state.Home.Blocks, 0);  // no sword-fight redraw yet
    gauges.ShowSwordFightBoards();
    EXPECT_TRUE(state.SwordFightMode);
    EXPECT_EQ(form.PictureOf(PictureId::Image4).picture.At(0, 0),
              form.PictureOf(PictureId::Image16).picture.At(0, 0));
    EXPECT_EQ(form.PictureOf(PictureId::Image5).picture.At(0, 0),
              form.PictureOf(PictureId::Image17).picture.At(0, 0));
    // Switching redraws at once: damage 4 of 20 is 20 percent, which gave 2 rows before and gives
    // 12 blocks now.
    EXPECT_EQ(state.Home.Blocks, 12);
    EXPECT_EQ(state.Home.Rows, 2);
}

// A percentage of a zero maximum would divide by zero; the gauge has to count no blocks instead,
// even with damage 3.
TEST(FightMode, AZeroMaximumDrawsAnEmptyBoard) {
    BattleState state;
    state.Reset();
    state.Enemy.Max = 0;
    state.Enemy.Damage = 3;
    TestFace form;
    Gauges(state, form).DrawEnemyGauge();
    EXPECT_EQ(state.Enemy.Blocks, 0);
}

}  // namespace
}  // namespace brine
