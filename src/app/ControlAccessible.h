// One control of the face as assistive technology sees it, from the core's table: a child of
// the face's pane that stands for no widget of its own (the face is one picture). Its role,
// name and hint; for a button, the Press action, which runs the button's action; for a figure,
// list or gauge, what it shows as text, and for a gauge its percent as a value; its place on
// the screen at the face's zoom.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

#include "face/FaceCanvas.h"
#include "shell/AccessibleControls.h"
#include "shell/PlayerShell.h"

namespace brine {

class ControlAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleValueInterface,
                          public QAccessibleTextInterface {
  public:
    ControlAccessible(const AccessibleControl& control, QWidget* pane, PlayerShell& shell,
                      const FaceCanvas& canvas)
        : control_(control), pane_(pane), shell_(shell), canvas_(canvas) {}

    const AccessibleControl& Control() const { return control_; }
    QString Shown() const;

    // QAccessibleInterface
    bool isValid() const override { return !pane_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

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

    // Text: what a figure, list or gauge shows, read only.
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
    const AccessibleControl& control_;
    QPointer<QWidget> pane_;
    PlayerShell& shell_;
    const FaceCanvas& canvas_;

    bool ShowsText() const;
};

}  // namespace brine
