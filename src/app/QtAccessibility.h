// The window's controls as Qt's accessibility shows them: each control tagged with its entry of
// the core's table (its name and hint), and what changes announced with Qt's update events.
#pragma once

#include <QWidget>
#include <map>

#include "shell/ControlAnnouncer.h"

namespace brine {

class QtAccessibility : public ControlAnnouncer {
  public:
    // Once per program, before any control is asked for: Qt then asks the tagged controls'
    // interfaces of this window's own kind.
    static void InstallInterfaces();

    // The control that shows `control`; it takes its name and hint, and its changes are
    // announced.
    void Tag(QWidget* widget, const AccessibleControl& control);

    // ControlAnnouncer
    bool Listening() const override;
    void Changed(const AccessibleControl& control, const AccessibleReading& before,
                 const AccessibleReading& now) override;

  private:
    std::map<const AccessibleControl*, QWidget*> widgets_;
};

}  // namespace brine
