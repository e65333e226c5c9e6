/*
 * Answers accessibility queries about the pane from a list of interfaces that the pane's widget
 * carries as a property. Children() fetches that list at every call, and the count, index and
 * hit-test methods all go through it.
 */
#include "app/PaneAccessible.h"

#include <QVariant>
#include <algorithm>

#include "app/ShownText.h"
#include "shell/BoxTitles.h"

namespace brine {

const std::vector<QAccessibleInterface*>& PaneAccessible::Children() const {
    static const std::vector<QAccessibleInterface*> kNone;
    const QVariant children = object()->property(kChildren);
    // The property holds a bare pointer to the vector, so it must be cleared before the vector is
    // destroyed. Without it the pane has no children; `kNone` is static because a reference is
    // returned.
    return children.isValid()
               ? *static_cast<const std::vector<QAccessibleInterface*>*>(children.value<void*>())
               : kNone;
}

QString PaneAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? MessageText(kBoxTitle) : QAccessibleWidget::text(kind);
}

QAccessible::State PaneAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = false;
    state.focused = false;
    return state;
}

QAccessibleInterface* PaneAccessible::child(int index) const {
    return index >= 0 && index < childCount() ? Children()[static_cast<std::size_t>(index)]
                                              : nullptr;
}

int PaneAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<QAccessibleInterface*>& children = Children();
    const auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

// The last in the table's order at the point: the buttons come after what they lie on.
QAccessibleInterface* PaneAccessible::childAt(int x, int y) const {
    const std::vector<QAccessibleInterface*>& children = Children();
    // If the third and the eighth child both contain the point, the eighth is returned.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->rect().contains(x, y)) {
            return *child;
        }
    }
    return nullptr;
}

}  // namespace brine
