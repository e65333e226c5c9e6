#include "shell/TrayIcon.h"

namespace brine {

void TrayIcon::Follow(Reach reach) {
    if (closed_) {
        return;
    }
    const bool outOfReach = reach.locked || reach.dimmed || reach.hidden;
    // The desktop is asked only when the icon is wanted, so a tally that wants none costs none.
    const bool shown = (asked_ || outOfReach) && desktop_.HasTray();
    if (shown != shown_ || (shown && reach != reach_)) {
        shown_ = shown;
        window_.ShowTrayIcon(shown);
    }
    reach_ = reach;
}

void TrayIcon::SetAsked(bool asked) {
    settings_.SetShowsTray(asked);
    asked_ = asked;
}

void TrayIcon::Close() {
    if (shown_) {
        window_.ShowTrayIcon(false);
        shown_ = false;
    }
    closed_ = true;
}

}  // namespace brine
