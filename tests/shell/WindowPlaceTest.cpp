#include "shell/WindowPlace.h"

#include <gtest/gtest.h>

#include <vector>

namespace brine {
namespace {

// A desktop scale, as Linux's QT_SCALE_FACTOR writes it or as a Windows display's dots per
// inch give it (dpi / 96), and the whole factor the face is shown at.
struct ScaleCase {
    const char* name;
    const char* text;
    double scale;
    int whole;
};

class DesktopScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(DesktopScale, IsRoundedToAWholeFactorHalvesUp) {
    const ScaleCase& c = GetParam();
    if (c.text != nullptr) {
        EXPECT_EQ(WholeScale(c.text), c.whole);
    } else {
        EXPECT_EQ(WholeScale(c.scale), c.whole);
    }
}

// The rows sit on both sides of each half: 143 / 96 is about 1.49 and gives 1, 144 / 96 is 1.5 and
// gives 2, 240 / 96 is 2.5 and gives 3. The result is at least 1, and text that is malformed,
// negative or huge also gives 1 rather than the nearest limit.
INSTANTIATE_TEST_SUITE_P(
    Scales, DesktopScale,
    testing::Values(
        ScaleCase{"Unset", nullptr, 1.0, 1}, ScaleCase{"One", "1", 0, 1},
        ScaleCase{"OneAndAHalf", "1.5", 0, 2}, ScaleCase{"OneAndAQuarter", "1.25", 0, 1},
        ScaleCase{"Half", "0.5", 0, 1}, ScaleCase{"TwoPointSix", "2.6", 0, 3},
        ScaleCase{"NotANumber", "big", 0, 1}, ScaleCase{"Trailing", "2x", 0, 1},
        ScaleCase{"Negative", "-2", 0, 1}, ScaleCase{"Huge", "1e9", 0, 1},
        ScaleCase{"Dpi96", nullptr, 96 / 96.0, 1}, ScaleCase{"Dpi120", nullptr, 120 / 96.0, 1},
        ScaleCase{"Dpi143", nullptr, 143 / 96.0, 1}, ScaleCase{"Dpi144", nullptr, 144 / 96.0, 2},
        ScaleCase{"Dpi239", nullptr, 239 / 96.0, 2}, ScaleCase{"Dpi240", nullptr, 240 / 96.0, 3},
        ScaleCase{"Dpi0", nullptr, 0.0, 1}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(WindowPlace, ARememberedPlaceCountsWhenAScreenHoldsItsCorner) {
    const std::vector<ScreenRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    EXPECT_TRUE(OnScreen({250, 150}, screens));
    EXPECT_TRUE(OnScreen({3000, 900}, screens));           // the second screen
    EXPECT_FALSE(OnScreen({1190 + 1920, 1010}, screens));  // its corner past the second's edge
    EXPECT_FALSE(OnScreen({-40, 100}, screens));           // a screen since unplugged
    EXPECT_FALSE(OnScreen({250, 150}, {}));
    // Places from a settings file someone edited: no overflow, nowhere on a screen.
    EXPECT_FALSE(OnScreen({2147483647, 2147483647}, screens));
    EXPECT_FALSE(OnScreen({-2147483647 - 1, 100}, screens));
    const ScreenRect far[] = {{2147483600, 0, 2147483647, 100}};
    EXPECT_TRUE(OnScreen({2147483610, 10}, far));
}

TEST(WindowPlace, ThePlaceTextReadsBackAsWritten) {
    // Negative coordinates must survive the round trip, as a screen left of the main one has them.
    for (const ScreenPoint place : {ScreenPoint{250, 150}, ScreenPoint{-1280, 0}}) {
        EXPECT_EQ(PlaceOfText(PlaceText(place)), place);
    }
    EXPECT_EQ(PlaceText({250, 150}), "@Point(250 150)");
    for (const char* bad : {"", "@Point(250)", "@Point(1 2", "Point(1 2)", "@Point(a b)"}) {
        EXPECT_EQ(PlaceOfText(bad), std::nullopt) << bad;
    }
}

// A note beside the tally (320 × 60 here) stays on the tally's screen: under it, else above it,
// and moved in from the sides.
TEST(NotePlace, StaysBesideTheTallyOnItsScreen) {
    const std::vector<ScreenRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Row {
        const char* name;
        ScreenRect tally;
        ScreenPoint note;
    };
    const Row rows[] = {
        {"room below", {100, 100, 215, 110}, {100, 214}},
        {"at the bottom edge: above", {100, 1000, 215, 80}, {100, 936}},
        {"at the right edge: moved in", {1800, 100, 215, 110}, {1600, 214}},
        {"on the second screen", {3100, 900, 215, 110}, {2880, 836}},
        {"a screen too low for either: kept on it", {0, 20, 215, 1050}, {0, 1020}},
        {"off every screen: on the first", {-5000, 0, 215, 110}, {0, 114}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NotePlace(row.tally, 320, 60, screens), row.note);
    }
    EXPECT_EQ(NotePlace({5, 5, 215, 110}, 320, 60, {}), (ScreenPoint{5, 119}));
}

}  // namespace
}  // namespace brine
