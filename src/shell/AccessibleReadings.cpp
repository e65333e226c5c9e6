/*
 * Compares each control's present reading with the one stored for it and announces the
 * differences; an empty store marks a time without a listener, so the next pass only fills it.
 */
#include "shell/AccessibleReadings.h"

namespace brine {

void AccessibleReadings::BeforeHandler() {
    if (settled_ && last_.empty() && announcer_.Listening()) {
        Follow();
    }
}

void AccessibleReadings::Settle() {
    settled_ = true;
    last_.clear();
    Follow();
}

void AccessibleReadings::Follow() {
    if (!settled_ || !announcer_.Listening()) {
        // Old readings are dropped so that a later listener is not told of changes from before it
        // came.
        last_.clear();
        return;
    }
    const auto controls = AccessibleControls();
    const bool first = last_.empty();
    last_.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        AccessibleReading now = Reading(controls[i]);
        if (now != last_[i]) {
            // What a listener that just came finds it asks for itself.
            if (!first) {
                announcer_.Changed(controls[i], last_[i], now);
            }
            last_[i] = std::move(now);
        }
    }
}

}  // namespace brine
