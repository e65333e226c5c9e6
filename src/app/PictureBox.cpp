#include "app/PictureBox.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace brine {

PictureBox::PictureBox(QWidget* parent, const QRect& geometry, const Face::Picture& shown)
    : QWidget(parent), place_(geometry), shown_(shown) {
    setGeometry(geometry);
}

void PictureBox::SetMouseHandlers(MouseHandler down, MouseHandler up) {
    down_ = std::move(down);
    up_ = std::move(up);
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (shown_.shown && !shown_.picture.Empty()) {
        const QImage picture = ImageOf(shown_.picture);
        place_.Paint(*this,
                     [&picture](QPainter& painter) { painter.drawImage(QPoint(0, 0), picture); });
    }
}

// A double click's second press arrives here too (the default double-click handler calls
// this), so a double click acts twice.
void PictureBox::mousePressEvent(QMouseEvent* event) {
    Press(event->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    Release(event->button());
}

void PictureBox::Press(Qt::MouseButton button) {
    if (down_) {
        down_(button);
    }
}

void PictureBox::Release(Qt::MouseButton button) {
    if (up_) {
        up_(button);
    }
}

// A right click on a button records nothing and opens nothing; elsewhere it reaches the window.
void PictureBox::contextMenuEvent(QContextMenuEvent* event) {
    if (down_) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace brine
