/*
 * Gives the pane one accessible child for each entry of the control table and reports changes on
 * those children. Attach builds them and stores the address of children_ in a property of the
 * pane; InterfaceOf, which Qt calls when an object needs an interface, answers only for an object
 * carrying that property. So this object must stay at one address while the property is set, and
 * the pane must still exist when it is destroyed.
 */
#include "app/QtAccessibility.h"

#include <QAccessible>

#include "app/ControlAccessible.h"
#include "app/PaneAccessible.h"
#include "app/ShownText.h"

namespace brine {

namespace {

// The face's pane, known by the children its window's accessibility made for it.
QAccessibleInterface* InterfaceOf(const QString&, QObject* object) {
    // Null lets Qt turn to its other factories, so ordinary widgets keep their own interfaces.
    if (!object->property(PaneAccessible::kChildren).isValid()) {
        return nullptr;
    }
    return new PaneAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void QtAccessibility::InstallInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceOf);
        return true;
    }();
    (void)installed;
}

QtAccessibility::~QtAccessibility() {
    if (pane_ != nullptr) {
        // An invalid variant removes the property first, so no new pane interface is built over
        // the children deleted below.
        pane_->setProperty(PaneAccessible::kChildren, QVariant());
    }
    for (const QAccessible::Id id : ids_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

void QtAccessibility::Attach(QWidget* pane, const std::array<QComboBox*, 2>& lists,
                             PlayerShell& shell, const FaceCanvas& canvas) {
    pane_ = pane;
    for (QComboBox* list : lists) {
        list->setParent(pane);  // its place is the pane's, and its reader's name the table's
    }
    // Table order is kept, since Changed finds a child by its AccessibleIndex.
    for (const AccessibleControl& control : AccessibleControls()) {
        auto* child = new ControlAccessible(control, pane, shell, canvas);
        ids_.push_back(QAccessible::registerAccessibleInterface(child));
        children_.push_back(child);
    }
    pane->setProperty(PaneAccessible::kChildren,
                      QVariant::fromValue(static_cast<void*>(&children_)));
}

bool QtAccessibility::Listening() const {
    return QAccessible::isActive();
}

void QtAccessibility::Changed(const AccessibleControl& control, const AccessibleReading& before,
                              const AccessibleReading& now) {
    const std::size_t index = AccessibleIndex(control);
    // This also holds before Attach, while children_ is empty.
    if (index >= children_.size()) {
        return;
    }
    QAccessibleInterface* child = children_[index];
    if (now.percent) {
        QAccessibleValueChangeEvent value(child, static_cast<qlonglong>(*now.percent));
        QAccessible::updateAccessibility(&value);
    }
    QAccessibleTextUpdateEvent text(child, 0, ShownText(before.text), ShownText(now.text));
    QAccessible::updateAccessibility(&text);
}

}  // namespace brine
