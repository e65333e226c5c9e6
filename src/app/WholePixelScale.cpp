#include "app/WholePixelScale.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <string>

namespace brine {

int WholePixelScale::Rounded(const char* factor) {
    if (factor == nullptr) {
        return 1;
    }
    char* end = nullptr;
    const double value = std::strtod(factor, &end);
    if (end == factor || *end != '\0' || !std::isfinite(value) || value <= 0 || value > 16) {
        return 1;
    }
    return std::max(1, static_cast<int>(std::lround(value)));
}

void WholePixelScale::Prepare() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // A factor the player set by hand is rounded the same way; the toolkit would use it as is.
    if (const char* factor = std::getenv("QT_SCALE_FACTOR"); factor != nullptr && *factor != '\0') {
        ::setenv("QT_SCALE_FACTOR", std::to_string(Rounded(factor)).c_str(), 1);
    }
}

}  // namespace brine
