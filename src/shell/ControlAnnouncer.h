// Tells assistive technology that what a control shows has changed, so a screen reader can read
// the new damage. Each window implements it over its system's accessibility interface; it never
// takes the keyboard from the game.
#pragma once

#include "shell/AccessibleControls.h"

namespace brine {

class ControlAnnouncer {
  public:
    virtual ~ControlAnnouncer() = default;
    // Whether anything listens; with nothing listening, the window's figures are not even read.
    virtual bool Listening() const = 0;
    virtual void Changed(const AccessibleControl& control, const AccessibleReading& before,
                         const AccessibleReading& now) = 0;
};

}  // namespace brine
