// The face's pane as assistive technology sees it: a pane named as the window, whose children
// are the controls of the core's table in its order (ControlAccessible), none of them a widget.
#pragma once

#include <QAccessibleWidget>
#include <vector>

#include "app/ControlAccessible.h"

namespace brine {

class PaneAccessible : public QAccessibleWidget {
  public:
    // The pane's children are the list under its property of this name, looked up at each
    // question: the list goes before the pane when the window closes.
    static constexpr const char* kChildren = "brinecountChildren";

    explicit PaneAccessible(QWidget* pane) : QAccessibleWidget(pane, QAccessible::Pane) {}

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

  private:
    const std::vector<QAccessibleInterface*>& Children() const;
};

}  // namespace brine
