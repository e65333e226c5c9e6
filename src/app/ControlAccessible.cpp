#include "app/ControlAccessible.h"

#include "app/AccessibleTag.h"
#include "app/ShownText.h"

namespace brine {

namespace {

QAccessible::Role QtRole(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::PushButton:
            return QAccessible::Button;
        case AccessibleRole::StaticText:
            return QAccessible::StaticText;
        case AccessibleRole::ProgressBar:
            return QAccessible::ProgressBar;
        case AccessibleRole::ComboBox:
            return QAccessible::ComboBox;
        case AccessibleRole::Graphic:
            break;
    }
    return QAccessible::Graphic;
}

}  // namespace

const AccessibleControl* ControlAccessible::Control() const {
    return ControlOf(object());
}

QAccessible::Role ControlAccessible::role() const {
    if (const AccessibleControl* control = Control()) {
        return QtRole(control->role);
    }
    return IsPane(object()) ? QAccessible::Pane : QAccessibleWidget::role();
}

bool ControlAccessible::ShowsText() const {
    const AccessibleControl* control = Control();
    return control != nullptr && (control->role == AccessibleRole::StaticText ||
                                  control->role == AccessibleRole::ProgressBar ||
                                  control->role == AccessibleRole::ComboBox);
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    const AccessibleControl* control = Control();
    switch (type) {
        case QAccessible::ActionInterface:
            return control != nullptr && AccessibleAction(*control)
                       ? static_cast<QAccessibleActionInterface*>(this)
                       : nullptr;
        case QAccessible::ValueInterface:
            return control != nullptr && control->role == AccessibleRole::ProgressBar
                       ? static_cast<QAccessibleValueInterface*>(this)
                       : nullptr;
        case QAccessible::TextInterface:
            return ShowsText() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        default:
            return QAccessibleWidget::interface_cast(type);
    }
}

// Nothing here takes the keyboard from the game.
QAccessible::State ControlAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = false;
    state.focused = false;
    state.readOnly = Control() != nullptr && Control()->readOnly;
    return state;
}

QString ControlAccessible::text(QAccessible::Text kind) const {
    const AccessibleControl* control = Control();
    if (control == nullptr) {
        return QAccessibleWidget::text(kind);
    }
    switch (kind) {
        case QAccessible::Name:
            return MessageText(control->name);
        case QAccessible::Description:
            return MessageText(control->description);
        case QAccessible::Value:
            return Shown();
        default:
            return QAccessibleWidget::text(kind);
    }
}

QStringList ControlAccessible::actionNames() const {
    return {pressAction()};
}

void ControlAccessible::doAction(const QString& action) {
    if (const AccessibleControl* control = Control(); control && action == pressAction()) {
        shell_.PressButton(*control);
    }
}

QVariant ControlAccessible::currentValue() const {
    const AccessibleControl* control = Control();
    if (control == nullptr) {
        return {};
    }
    const AccessibleReading reading = shell_.Reading(*control);
    return reading.percent.has_value()
               ? QVariant(static_cast<qlonglong>(reading.percent.value_or(0)))
               : QVariant();
}

QString ControlAccessible::Shown() const {
    const AccessibleControl* control = Control();
    return control ? ShownText(shell_.Reading(*control).text) : QString();
}

QString ControlAccessible::text(int startOffset, int endOffset) const {
    const QString shown = Shown();
    if (endOffset < 0 || endOffset > shown.size()) {
        endOffset = static_cast<int>(shown.size());
    }
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

}  // namespace brine
