/*
 * Draws a combo box at its unzoomed size for the face's zoom to enlarge, and lets no key change
 * its choice. The constructor refuses focus and puts the list's event filter on the popup,
 * showPopup sizes the entries before each opening, and paintEvent narrows a name that does not
 * fit. The zoom lives in place_, which both the closed face and the popup read.
 */
#include "app/VesselList.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "app/FormFonts.h"
#include "face/FormLayout.h"

namespace brine {

namespace {

constexpr int kListPixelHeight = kFormFontPixelHeight;
// Names are never drawn narrower than this, in percent of their width.
constexpr int kNarrowestStretch = 60;

}  // namespace

VesselList::VesselList(QWidget* parent, const QRect& geometry)
    : QComboBox(parent), place_(geometry) {
    setGeometry(geometry);
    setFont(FormFont(kListPixelHeight));
    setFocusPolicy(Qt::NoFocus);
    setEditable(false);
    view()->installEventFilter(this);
    // Keys may reach the popup's own window as well as the view inside it, so both are filtered.
    view()->window()->installEventFilter(this);
}

void VesselList::SetZoom(int zoom) {
    place_.SetZoom(*this, zoom);
}

// The face of the closed list, as the toolkit draws it, at ×1 and then enlarged.
void VesselList::paintEvent(QPaintEvent*) {
    place_.Paint(*this, [this](QPainter& painter) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // initStyleOption takes the widget's zoomed size; the drawing is done at ×1, so the base
        // size replaces it.
        option.rect = QRect(QPoint(0, 0), place_.Base().size());
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::Text));
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, this);
        const int needed = painter.fontMetrics().horizontalAdvance(option.currentText) + 2;
        if (needed > field.width()) {
            QFont narrow = font();
            // With a field of 90 and 120 needed the stretch is 75 percent; with 200 needed it
            // would be 45 and is held at 60.
            narrow.setStretch(std::max(kNarrowestStretch, field.width() * 100 / needed));
            painter.setFont(narrow);
        }
        style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
    });
}

// The open list shows its names at the face's zoom, and is as wide as its longest name.
void VesselList::showPopup() {
    const QFont zoomed = FormFont(kListPixelHeight * place_.Zoom());
    const QFontMetrics metrics(zoomed);
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        // Set anew at each opening, so entries added or a zoom changed since the last one are
        // covered.
        setItemData(i, zoomed, Qt::FontRole);
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    }
    view()->setMinimumWidth(widest + metrics.averageCharWidth() * 3);
    QComboBox::showPopup();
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
