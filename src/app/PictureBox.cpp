#include "app/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace brine {

PictureBox::PictureBox(QWidget* parent, const QRect& geometry, const QImage& picture)
    : QWidget(parent), picture_(picture) {
    setGeometry(geometry);
}

void PictureBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureBox::SetShown(bool shown) {
    if (shown_ != shown) {
        shown_ = shown;
        update();
    }
}

void PictureBox::SetMouseHandlers(MouseHandler down, MouseHandler up) {
    down_ = std::move(down);
    up_ = std::move(up);
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (shown_ && !picture_.isNull()) {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), picture_);
    }
}

// A double click's second press arrives here too (the default double-click handler calls
// this), so a double click acts twice.
void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (down_) {
        down_(event->button());
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (up_) {
        up_(event->button());
    }
}

}  // namespace brine
