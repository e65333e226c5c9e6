#include "app/OverflowBar.h"

#include <QPainter>

namespace brine {

OverflowBar::OverflowBar(QWidget* parent, const QRect& geometry, const QColor& colour)
    : QWidget(parent), colour_(colour) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OverflowBar::SetHeightAndTop(int height, int top) {
    setGeometry(x(), top, width(), height);
}

void OverflowBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}

}  // namespace brine
