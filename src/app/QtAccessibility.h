// The face as Qt's accessibility shows it: the pane's interface (PaneAccessible) with a child
// for each control of the core's table, and what changes announced with Qt's update events on
// those children.
#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "face/FaceCanvas.h"
#include "shell/ControlAnnouncer.h"
#include "shell/PlayerShell.h"

namespace brine {

class ControlAccessible;

class QtAccessibility : public ControlAnnouncer {
  public:
    // Once per program, before any control is asked for: Qt then asks a face pane's interface
    // of this window's own kind.
    static void InstallInterfaces();
    ~QtAccessibility() override;

    // The pane that shows the face, over whose lists (children of it) and picture the controls
    // stand.
    void Attach(QWidget* pane, const std::array<QComboBox*, 2>& lists, PlayerShell& shell,
                const FaceCanvas& canvas);

    // ControlAnnouncer
    bool Listening() const override;
    void Changed(const AccessibleControl& control, const AccessibleReading& before,
                 const AccessibleReading& now) override;

  private:
    QWidget* pane_ = nullptr;
    std::vector<QAccessibleInterface*> children_;  // registered with Qt, which deletes them
    std::vector<QAccessible::Id> ids_;
};

}  // namespace brine
