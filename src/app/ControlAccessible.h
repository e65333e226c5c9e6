// One control of the window as assistive technology sees it, from the core's table: its role,
// name and hint; for a button, the Press action, which runs the button's action; for a figure,
// list or gauge, what it shows as text, and for a gauge its percent as a value. The control's
// entry is looked up at each question: Qt may ask for the interface before the control is named.
#pragma once

#include <QAccessibleWidget>

#include "shell/AccessibleControls.h"
#include "shell/PlayerShell.h"

namespace brine {

class ControlAccessible : public QAccessibleWidget,
                          public QAccessibleValueInterface,
                          public QAccessibleTextInterface {
  public:
    ControlAccessible(QWidget* widget, PlayerShell& shell)
        : QAccessibleWidget(widget), shell_(shell) {}

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    // Actions: a button's Press.
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Values: a gauge's percent of its sinking maximum.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    // Text: what a figure or gauge shows, read only.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = 0;
        return {};
    }

  private:
    PlayerShell& shell_;

    // None for the panel and for a control not named yet.
    const AccessibleControl* Control() const;

    QString Shown() const;
    bool ShowsText() const;
};

}  // namespace brine
