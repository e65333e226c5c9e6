#include "app/VesselList.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace brine {

VesselList::VesselList(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::NoFocus);
    setEditable(false);
    view()->installEventFilter(this);
    view()->window()->installEventFilter(this);
}

void VesselList::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

bool VesselList::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
        type == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::KeyPress && key->key() == Qt::Key_Escape) {
            hidePopup();
        }
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace brine
