/*
 * Connects the tally's widgets with Qt's accessibility layer. A factory makes a ControlAccessible
 * for the widgets inside a tally window. Tag stores a control's index on its widget, from which
 * ControlOf finds the control again, and also notes the widget in widgets_, where Changed looks up
 * which widget to announce.
 */
#include "app/QtAccessibility.h"

#include <QAccessible>

#include "app/ControlAccessible.h"
#include "app/ShownText.h"
#include "app/TForm10.h"
#include "shell/BoxTitles.h"

namespace brine {

namespace {

constexpr const char* kControlProperty = "brinecountControl";
// Negative, so it cannot be the index of a control; ControlOf turns it down.
constexpr int kPane = -1;

// Every control of a tally window, the panel included, whether or not it is named yet: a label
// or list asked for while it is made keeps its first interface.
QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    auto* form = dynamic_cast<TForm10*>(widget->window());
    // The window itself, like widgets of other windows, is left to Qt's own interfaces.
    if (form == nullptr || widget == form) {
        return nullptr;
    }
    return new ControlAccessible(widget, form->Shell());
}

}  // namespace

void QtAccessibility::InstallInterfaces() {
    // The static's initialiser runs once, so further calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceOf);
        return true;
    }();
    (void)installed;
}

void QtAccessibility::Tag(QWidget* widget, const AccessibleControl& control) {
    widget->setProperty(kControlProperty, static_cast<int>(AccessibleIndex(control)));
    widget->setAccessibleName(MessageText(control.name));
    widget->setAccessibleDescription(MessageText(control.description));
    // The key is the control's address: Changed must be given the same object, not a copy of it.
    widgets_[&control] = widget;
}

void QtAccessibility::TagPane(QWidget* panel) {
    panel->setProperty(kControlProperty, kPane);
    panel->setAccessibleName(MessageText(kBoxTitle));
}

bool QtAccessibility::IsPane(const QObject* widget) {
    const QVariant index = widget->property(kControlProperty);
    return index.isValid() && index.toInt() == kPane;
}

const AccessibleControl* QtAccessibility::ControlOf(const QObject* widget) {
    const QVariant index = widget->property(kControlProperty);
    const auto controls = AccessibleControls();
    // The validity test matters: an untagged widget's property would read as 0 and pass for the
    // first control.
    if (!index.isValid() || index.toInt() < 0 ||
        static_cast<std::size_t>(index.toInt()) >= controls.size()) {
        return nullptr;
    }
    return &controls[static_cast<std::size_t>(index.toInt())];
}

bool QtAccessibility::Listening() const {
    return QAccessible::isActive();
}

void QtAccessibility::Changed(const AccessibleControl& control, const AccessibleReading& before,
                              const AccessibleReading& now) {
    const auto found = widgets_.find(&control);
    // A control without a tagged widget has nothing to announce.
    if (found == widgets_.end()) {
        return;
    }
    if (now.percent) {
        QAccessibleValueChangeEvent value(found->second, static_cast<qlonglong>(*now.percent));
        QAccessible::updateAccessibility(&value);
    }
    // Announces the whole old text, from position 0, as replaced by the whole new one. A control
    // with a percentage has sent its value change before this.
    QAccessibleTextUpdateEvent text(found->second, 0, ShownText(before.text), ShownText(now.text));
    QAccessible::updateAccessibility(&text);
}

}  // namespace brine
