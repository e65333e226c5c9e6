// After every handler, the controls whose shown value changed are announced, once each, while
// assistive technology listens.
#pragma once

#include <vector>

#include "battle/Tally.h"
#include "face/FormControls.h"
#include "shell/AccessibleControls.h"
#include "shell/ControlAnnouncer.h"

namespace brine {

class AccessibleReadings {
  public:
    AccessibleReadings(const Tally& tally, const FormControls& form, ControlAnnouncer& announcer)
        : tally_(tally), form_(form), announcer_(announcer) {}

    // Before every handler, the poll's included: a listener that came since the last one found
    // the controls as they stand, so what the handler changes is news to it.
    void BeforeHandler();
    // After every handler, the poll's included.
    void Follow();
    // The start-up's end: what it showed is announced to nobody; changes from here on are.
    void Settle();
    AccessibleReading Reading(const AccessibleControl& control) const {
        return ReadingOf(control, tally_.State(), form_);
    }

  private:
    const Tally& tally_;
    const FormControls& form_;
    ControlAnnouncer& announcer_;
    // One per control, in the table's order; empty until something listens.
    std::vector<AccessibleReading> last_;
    bool settled_ = false;
};

}  // namespace brine
