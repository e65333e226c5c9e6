/*
 * Stores on each widget, as dynamic properties, which control it shows or which shell it belongs
 * to, and reads them back later from the bare object. A control is kept as its index in the
 * control table, a shell as a plain pointer.
 */
#include "app/AccessibleTag.h"

#include <QVariant>

#include "app/ShownText.h"
#include "shell/BoxTitles.h"

namespace brine {

namespace {

constexpr const char* kControlProperty = "brinecountControl";
constexpr const char* kShellProperty = "brinecountShell";
// Below every table index, so a pane is never taken for a control.
constexpr int kPane = -1;

}  // namespace

void TagControl(QWidget* widget, const AccessibleControl& control) {
    widget->setProperty(kControlProperty, static_cast<int>(AccessibleIndex(control)));
    widget->setAccessibleName(MessageText(control.name));
    widget->setAccessibleDescription(MessageText(control.description));
}

void TagPane(QWidget* panel) {
    panel->setProperty(kControlProperty, kPane);
    panel->setAccessibleName(MessageText(kBoxTitle));
}

bool IsPane(const QObject* widget) {
    const QVariant index = widget->property(kControlProperty);
    return index.isValid() && index.toInt() == kPane;
}

const AccessibleControl* ControlOf(const QObject* widget) {
    const QVariant index = widget->property(kControlProperty);
    const auto controls = AccessibleControls();
    // An untagged widget's invalid value would convert to 0, the first control's index, so
    // validity is tested first.
    if (!index.isValid() || index.toInt() < 0 ||
        static_cast<std::size_t>(index.toInt()) >= controls.size()) {
        return nullptr;
    }
    return &controls[static_cast<std::size_t>(index.toInt())];
}

void TagShell(QWidget* window, PlayerShell& shell) {
    window->setProperty(kShellProperty, QVariant::fromValue(static_cast<void*>(&shell)));
}

// An invalid value removes the property. Nothing here owns the shell, so this must run before it
// is destroyed, or ShellOf would return a dangling pointer.
void UntagShell(QWidget* window) {
    window->setProperty(kShellProperty, QVariant());
}

PlayerShell* ShellOf(const QWidget* window) {
    const QVariant shell = window->property(kShellProperty);
    return shell.isValid() ? static_cast<PlayerShell*>(shell.value<void*>()) : nullptr;
}

}  // namespace brine
