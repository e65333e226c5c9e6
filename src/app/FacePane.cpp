/*
 * Copies the canvas's picture to the screen and turns mouse events into handler calls. An
 * invalidated area goes both to the toolkit's own update and into pending_, from which PaintNow
 * can force it out early; any paint then takes what it covered off pending_. Mouse positions are
 * divided down to face pixels, while invalidated areas are used as they come, in widget pixels.
 * The down, up, menu and hint handlers must be set, but cancel and painted may be empty.
 */
#include "app/FacePane.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace brine {

FacePane::FacePane(QWidget* parent, FaceCanvas& canvas, Handlers handlers)
    : QWidget(parent), canvas_(canvas), handlers_(std::move(handlers)) {
    // Every pixel of it is the picture's: nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitZoom();
}

void FacePane::FitZoom() {
    const int zoom = canvas_.Zoom();
    setGeometry(0, 0, kFaceWidth * zoom, kFaceHeight * zoom);
}

void FacePane::Invalidate(PixelRect area) {
    const QRect rect(area.left, area.top, area.Width(), area.Height());
    pending_ += rect;
    update(rect);
}

void FacePane::PaintNow() {
    if (isVisible() && !pending_.isEmpty()) {
        repaint(pending_);
    }
}

// Only the parts asked for are copied: a click's change is a few small rectangles.
void FacePane::paintEvent(QPaintEvent* event) {
    const PixelPicture& picture = canvas_.Picture();
    // The image borrows the canvas's pixels without a copy, so it must not outlive them. A row is
    // width * 4 bytes, four to a pixel.
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                       picture.height, picture.width * 4, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(this);
    // Replaces the old pixels, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : event->region()) {
        painter.drawImage(rect.topLeft(), image, rect);
    }
    // Subtracted, not cleared: a paint may cover only part of what is pending, and the rest must
    // stay for PaintNow.
    pending_ -= event->region();
    if (handlers_.painted) {
        handlers_.painted();
    }
}

QPoint FacePane::FacePoint(const QPoint& at) const {
    const int zoom = canvas_.Zoom();
    // Whole-number division gives every pixel of a zoomed block the same face point: at zoom 3, x
    // from 6 to 8 is face pixel 2.
    return QPoint(at.x() / zoom, at.y() / zoom);
}

void FacePane::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = FacePoint(event->position().toPoint());
        handlers_.down(at.x(), at.y(), false);
    }
}

// The second press of a double click is a press like any other.
void FacePane::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = FacePoint(event->position().toPoint());
        handlers_.down(at.x(), at.y(), true);
    }
}

void FacePane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint at = FacePoint(event->position().toPoint());
        handlers_.up(at.x(), at.y());
    }
}

void FacePane::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint at = FacePoint(event->pos());
    handlers_.menu(at.x(), at.y(), event->globalPos());
}

bool FacePane::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QPoint at = FacePoint(help->pos());
        const QString hint = handlers_.hint(at.x(), at.y());
        if (hint.isEmpty()) {
            // Takes down a hint still showing from another point.
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), hint, this);
        }
        return true;
    }
    // Not returned from here, so the base class handles the event as well.
    if (event->type() == QEvent::UngrabMouse && handlers_.cancel) {
        handlers_.cancel();  // the mouse was taken away while held: a box opened
    }
    return QWidget::event(event);
}

}  // namespace brine
