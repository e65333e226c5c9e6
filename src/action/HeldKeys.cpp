/*
 * Keeps the held actions in press order without duplicates: a repeated press, or a release with no
 * press before it, returns false and changes nothing.
 */
#include "action/HeldKeys.h"

#include <algorithm>

namespace brine {

bool HeldKeys::Press(PlayerAction action) {
    if (std::find(held_.begin(), held_.end(), action) != held_.end()) {
        return false;  // the key repeats while held
    }
    held_.push_back(action);
    return true;
}

bool HeldKeys::Release(PlayerAction action) {
    const auto held = std::find(held_.begin(), held_.end(), action);
    if (held == held_.end()) {
        return false;
    }
    held_.erase(held);
    return true;
}

}  // namespace brine
