#include "app/WholePixelScale.h"

#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "shell/WindowPlace.h"

namespace brine {

void WholePixelScale::Prepare() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // A factor the player set by hand is rounded the same way; the toolkit would use it as is.
    if (const char* factor = std::getenv("QT_SCALE_FACTOR"); factor != nullptr && *factor != '\0') {
        ::setenv("QT_SCALE_FACTOR", std::to_string(WholeScale(factor)).c_str(), 1);
    }
}

}  // namespace brine
