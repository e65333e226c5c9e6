/*
 * Answers assistive technology's questions about one control from its table entry and from
 * readings the shell gives at each call, so no text or percent is kept here. The control's role
 * and action decide which further interfaces interface_cast hands out, and the action, value and
 * text methods are meant to be reached through those. The pane can be destroyed before this
 * object, so the methods that use it test the guarded pointer first.
 */
#include "app/ControlAccessible.h"

#include <algorithm>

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
        // Leaves the switch for the return below it, which also covers a value outside the list.
        case AccessibleRole::Graphic:
            break;
    }
    return QAccessible::Graphic;
}

}  // namespace

QWindow* ControlAccessible::window() const {
    return pane_ ? pane_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ControlAccessible::parent() const {
    return pane_ ? QAccessible::queryAccessibleInterface(pane_.data()) : nullptr;
}

QRect ControlAccessible::rect() const {
    if (!pane_) {
        return {};
    }
    // The zoomed place is relative to the pane, so its corner is mapped to the desktop while its
    // size carries over.
    const PixelRect place = Zoomed(AccessiblePlace(control_), canvas_.Zoom());
    return QRect(pane_->mapToGlobal(QPoint(place.left, place.top)),
                 QSize(place.Width(), place.Height()));
}

QAccessible::Role ControlAccessible::role() const {
    return QtRole(control_.role);
}

// Nothing here takes the keyboard from the game.
QAccessible::State ControlAccessible::state() const {
    QAccessible::State state;
    state.focusable = false;
    state.readOnly = control_.readOnly;
    state.invisible = !pane_ || !pane_->isVisible();
    return state;
}

bool ControlAccessible::ShowsText() const {
    return control_.role == AccessibleRole::StaticText ||
           control_.role == AccessibleRole::ProgressBar ||
           control_.role == AccessibleRole::ComboBox;
}

// Each cast names the exact base because the bases lie at different addresses in the object, and a
// void pointer can't be adjusted later. Null tells the toolkit that the control lacks the
// interface.
void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
        case QAccessible::ActionInterface:
            return AccessibleAction(control_) ? static_cast<QAccessibleActionInterface*>(this)
                                              : nullptr;
        case QAccessible::ValueInterface:
            return control_.role == AccessibleRole::ProgressBar
                       ? static_cast<QAccessibleValueInterface*>(this)
                       : nullptr;
        case QAccessible::TextInterface:
            return ShowsText() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        default:
            return nullptr;
    }
}

QString ControlAccessible::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Name:
            return MessageText(control_.name);
        case QAccessible::Description:
            return MessageText(control_.description);
        case QAccessible::Value:
            return Shown();
        default:
            return {};
    }
}

QStringList ControlAccessible::actionNames() const {
    return {pressAction()};
}

void ControlAccessible::doAction(const QString& action) {
    if (action == pressAction()) {
        shell_.PressButton(control_);
    }
}

QVariant ControlAccessible::currentValue() const {
    const AccessibleReading reading = shell_.Reading(control_);
    // Without a percent the value is an invalid QVariant, which differs from a real 0.
    return reading.percent ? QVariant(static_cast<qlonglong>(*reading.percent)) : QVariant();
}

QString ControlAccessible::Shown() const {
    return ShownText(shell_.Reading(control_).text);
}

QString ControlAccessible::text(int startOffset, int endOffset) const {
    const QString shown = Shown();
    // A negative or too large end means the end of the text. It is settled first, since clamp
    // needs its upper bound to be no less than 0. With five characters, (2, -1) gives the last
    // three, and (4, 2) moves the start to 2 and gives empty text.
    if (endOffset < 0 || endOffset > shown.size()) {
        endOffset = static_cast<int>(shown.size());
    }
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

}  // namespace brine
