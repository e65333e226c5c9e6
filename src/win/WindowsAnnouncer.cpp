/*
 * Sends accessibility clients a value-change event for the changed control.
 */
#include "win/WindowsAnnouncer.h"

namespace brine {

void WindowsAnnouncer::Changed(const AccessibleControl& control, const AccessibleReading&,
                               const AccessibleReading&) {
    // Child 0 is the client area itself, so index 0 becomes child 1.
    const auto child = static_cast<LONG>(AccessibleIndex(control)) + 1;
    ::NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window_, OBJID_CLIENT, child);
}

}  // namespace brine
