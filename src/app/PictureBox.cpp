#include "app/PictureBox.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace brine {

PictureBox::PictureBox(QWidget* parent, const QRect& geometry, const QImage& picture)
    : QWidget(parent), place_(geometry), picture_(picture) {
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
        place_.Paint(*this,
                     [this](QPainter& painter) { painter.drawImage(QPoint(0, 0), picture_); });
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
