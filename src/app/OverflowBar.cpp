/*
 * Draws a solid rectangle whose base geometry is kept in FacePlace: a new height or top replaces
 * that base, and painting fills its size from the widget's own corner.
 */
#include "app/OverflowBar.h"

#include <QPainter>

namespace brine {

OverflowBar::OverflowBar(QWidget* parent, const QRect& geometry, const QColor& colour)
    : QWidget(parent), place_(geometry), colour_(colour) {
    setGeometry(geometry);
    // Clicks go to whatever lies under the bar.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OverflowBar::SetHeightAndTop(int height, int top) {
    const QRect base = place_.Base();
    place_.SetBase(*this, QRect(base.x(), top, base.width(), height));
}

void OverflowBar::paintEvent(QPaintEvent*) {
    place_.Paint(*this, [this](QPainter& painter) {
        painter.fillRect(QRect(QPoint(0, 0), place_.Base().size()), colour_);
    });
}

}  // namespace brine
