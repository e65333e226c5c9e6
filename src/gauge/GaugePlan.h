// What one gauge shows, worked out as plain values before any pixel is copied.
#pragma once

#include <array>

#include "face/FormControls.h"
#include "model/Extended.h"

namespace brine {

inline constexpr int kBlockCount = 36;
inline constexpr int kRumbleRowCount = 6;
inline constexpr int kEnemyGaugeOffset = 105;  // the enemy gauge is the home gauge moved right
inline constexpr PixelRect kBoardRect{41, 3, 66, 63};
inline constexpr PixelRect kBoardSource{0, 0, 25, 60};
inline constexpr PixelRect kBlockSource{0, 0, 4, 5};
inline constexpr PixelRect kRowSource{0, 0, 24, 5};

enum class RowLook { Plain, Lowest };  // Image21 or Image20

struct BarPlacement {
    int height = 0;
    int top = 32;
    bool operator==(const BarPlacement&) const = default;
};

struct SwordFightPlan {
    int blocks = 0;  // blocks 1 to `blocks` are drawn
    BarPlacement bar;
};

struct RumblePlan {
    int rows = 0;  // rows 1 to `rows` are drawn
    std::array<RowLook, kRumbleRowCount> looks{};
};

// Block n's threshold in percent: n × 5/3 cut after the third decimal, as extended.
Extended BlockThreshold(int block);

// The home cell of block n (1 to 36), in Image1's pixels.
PixelRect BlockCell(int block);

// The home rectangle of rumble row r (1 to 6).
PixelRect RumbleRow(int row);

PixelRect Shifted(PixelRect rect, int dx);

SwordFightPlan PlanSwordFight(Extended percent);
RumblePlan PlanRumble(Extended percent);

}  // namespace brine
