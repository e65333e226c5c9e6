/*
 * Range tests for figures, with both limits accepted; the two that take an Extended test for
 * finiteness first, so NaN and infinities are refused.
 */
#include "model/FigureBounds.h"

#include <cmath>

namespace brine {

bool IsShowableDamage(Extended damage) {
    return std::isfinite(damage) && std::fabs(damage) <= kLargestDamage;
}

bool IsVesselFigure(Extended figure) {
    return std::isfinite(figure) && std::fabs(figure) <= kLargestVesselFigure &&
           std::trunc(figure) == figure;
}

bool IsCount(std::int64_t count) {
    return count >= 0 && count <= kLargestCount;
}

bool IsTime(std::int64_t ms) {
    return ms >= 0 && ms <= kLatestTimeMs;
}

}  // namespace brine
