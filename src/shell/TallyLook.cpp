#include "shell/TallyLook.h"

#include <algorithm>

namespace brine {

void TallyLook::SetLocked(bool locked) {
    locked_ = locked;
    Apply();
}

void TallyLook::SetDimmed(std::optional<int> percent) {
    dimmed_ = percent;
    Apply();
}

void TallyLook::MoveTo(ScreenPoint place) {
    place_ = place;
    Apply();
}

WindowLook TallyLook::Now() const {
    WindowLook look = settings_.Look();
    if (dimmed_) {
        // Never brighter than the player's own opacity.
        look.opacity = std::min(look.opacity, *dimmed_);
    }
    look.takesClicks = !locked_ && !dimmed_;
    look.place = place_;
    return look;
}

void TallyLook::Apply() {
    host_.ApplyLook(Now());
    place_.reset();  // a move is made once
}

}  // namespace brine
