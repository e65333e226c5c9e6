/*
 * Works out from a damage percentage how many blocks or rows a gauge shows, how tall its bar is
 * and where each piece lies, without drawing. Both planners count the thresholds reached; as these
 * rise, a count of n stands for pieces 1 to n. Cells are those of the home gauge, and Shifted
 * moves them sideways.
 */
#include "gauge/GaugePlan.h"

#include <algorithm>

namespace brine {

namespace {

// Within a row the blocks fill the columns outermost first: 1, 6, 3, 4, 2, 5.
constexpr std::array<int, 6> kColumnOrder{1, 6, 3, 4, 2, 5};
constexpr std::array<int, kRumbleRowCount> kRowThresholds{5, 15, 25, 35, 45, 55};
constexpr Extended kBarStart = 60;

}  // namespace

Extended BlockThreshold(int block) {
    // The cut decimal in thousandths, divided once: the nearest extended to that decimal.
    const int thousandths = block * 5000 / 3;
    // Block 1 gives 1666, so 1.666; block 36 gives 60000, so exactly 60, above which the bar
    // starts.
    return static_cast<Extended>(thousandths) / 1000.0L;
}

PixelRect BlockCell(int block) {
    // Rows fill from the bottom up: block 1 has its top at 58, block 36 at 33.
    const int row = (block - 1) / 6 + 1;
    const int column = kColumnOrder[static_cast<std::size_t>((block - 1) % 6)];
    const int left = 42 + 4 * (column - 1);
    const int top = 63 - 5 * row;
    return {left, top, left + 4, top + 5};
}

PixelRect RumbleRow(int row) {
    const int top = 4 + 5 * (row - 1);
    return {42, top, 66, top + 5};
}

PixelRect Shifted(PixelRect rect, int dx) {
    return {rect.left + dx, rect.top, rect.right + dx, rect.bottom};
}

SwordFightPlan PlanSwordFight(Extended percent) {
    SwordFightPlan plan;
    for (int block = 1; block <= kBlockCount; ++block) {
        if (percent >= BlockThreshold(block)) {
            ++plan.blocks;
        }
    }
    if (percent > kBarStart) {
        // Far past the window's top a taller bar shows nothing more.
        constexpr std::int64_t kTallest = 100000;
        const auto height =
            static_cast<int>(std::min(Truncate(Divide(percent - kBarStart, 2)), kTallest));
        // The bar's foot stays at 33 as it grows: 70 percent gives height 5 and top 28.
        plan.bar = {height, 33 - height};
    }
    return plan;
}

RumblePlan PlanRumble(Extended percent) {
    RumblePlan plan;
    for (int row = 1; row <= kRumbleRowCount; ++row) {
        const auto index = static_cast<std::size_t>(row - 1);
        if (percent >= kRowThresholds[index]) {
            ++plan.rows;
            // Only the last row reached is Lowest: at 30 percent rows 1 and 2 are Plain and row 3
            // is Lowest. Testing the row first keeps the index inside the array.
            const bool nextReached = row < kRumbleRowCount && percent >= kRowThresholds[index + 1];
            plan.looks[index] = nextReached ? RowLook::Plain : RowLook::Lowest;
        }
    }
    return plan;
}

}  // namespace brine
