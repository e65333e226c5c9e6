#include "app/QtAccessibility.h"

#include <QAccessible>

#include "app/AccessibleTag.h"
#include "app/ControlAccessible.h"
#include "app/ShownText.h"

namespace brine {

namespace {

// Every control of a tally window, the panel included, whether or not it is named yet: a label
// or list asked for while it is made keeps its first interface.
QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || widget == widget->window()) {
        return nullptr;
    }
    PlayerShell* shell = ShellOf(widget->window());
    return shell != nullptr ? new ControlAccessible(widget, *shell) : nullptr;
}

}  // namespace

void QtAccessibility::InstallInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceOf);
        return true;
    }();
    (void)installed;
}

void QtAccessibility::Tag(QWidget* widget, const AccessibleControl& control) {
    TagControl(widget, control);
    widgets_[&control] = widget;
}

bool QtAccessibility::Listening() const {
    return QAccessible::isActive();
}

void QtAccessibility::Changed(const AccessibleControl& control, const AccessibleReading& before,
                              const AccessibleReading& now) {
    const auto found = widgets_.find(&control);
    if (found == widgets_.end()) {
        return;
    }
    if (now.percent) {
        QAccessibleValueChangeEvent value(found->second, static_cast<qlonglong>(*now.percent));
        QAccessible::updateAccessibility(&value);
    }
    QAccessibleTextUpdateEvent text(found->second, 0, ShownText(before.text), ShownText(now.text));
    QAccessible::updateAccessibility(&text);
}

}  // namespace brine
