// A display's scale, rounded to the whole factor the face is enlarged by, as on Linux.
#include <gtest/gtest.h>

#include "win/Win32Form.h"

namespace brine {
namespace {

TEST(DisplayScale, IsRoundedToTheNearestWholeFactorHalvesUp) {
    const std::pair<UINT, int> cases[] = {
        {96, 1}, {120, 1}, {143, 1}, {144, 2}, {192, 2}, {239, 2}, {240, 3}, {0, 1},
    };
    for (const auto& [dpi, scale] : cases) {
        EXPECT_EQ(Win32Form::WholeScaleFor(dpi), scale) << dpi << " dpi";
    }
}

}  // namespace
}  // namespace brine
