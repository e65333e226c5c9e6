// Tells Microsoft Active Accessibility clients that a control's shown value changed
// (EVENT_OBJECT_VALUECHANGE on the client area's child). A client that never asked the window
// for its accessible object hears nothing, so until one asks nothing is read or sent.
#pragma once

#include <windows.h>

#include "shell/ControlAnnouncer.h"

namespace brine {

class WindowsAnnouncer : public ControlAnnouncer {
  public:
    void Attach(HWND window) { window_ = window; }
    // A client asked for the window's accessible object (WM_GETOBJECT).
    void Asked() { asked_ = true; }

    bool Listening() const override { return asked_; }
    void Changed(const AccessibleControl& control, const AccessibleReading& before,
                 const AccessibleReading& now) override;

  private:
    HWND window_ = nullptr;
    bool asked_ = false;
};

}  // namespace brine
