#include "app/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace brine {

FontConfigWarmUp::FontConfigWarmUp() {
    try {
        // Fontconfig sets its configuration once, atomically: a reader that comes second
        // takes the first one's.
        reading_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit reads it on the window's thread as it would anyway.
    }
}

FontConfigWarmUp::~FontConfigWarmUp() {
    Finish();
}

void FontConfigWarmUp::Finish() {
    if (reading_.joinable()) {
        reading_.join();
    }
}

}  // namespace brine
