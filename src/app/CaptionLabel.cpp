/*
 * Draws a caption at ×1 through FacePlace instead of letting QLabel paint itself, so the font size
 * and layout stay the same at each zoom and only the finished picture grows.
 */
#include "app/CaptionLabel.h"

#include <QPainter>
#include <QStyle>

#include "app/FormFonts.h"

namespace brine {

CaptionLabel::CaptionLabel(QWidget* parent, const QRect& geometry, const QString& caption,
                           int pixelHeight, const QColor& colour)
    : QLabel(caption, parent), place_(geometry) {
    setGeometry(geometry);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFont(FormFont(pixelHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    setAutoFillBackground(false);  // transparent: the background picture shows around the text
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    place_.Paint(*this, [this](QPainter& painter) {
        painter.setFont(font());
        // The text is laid out in the ×1 size, not the widget's: a 100 by 20 caption at zoom 2 is
        // centred in 100 by 20, then enlarged to 200 by 40.
        style()->drawItemText(&painter, QRect(QPoint(0, 0), place_.Base().size()), alignment(),
                              palette(), isEnabled(), text(), foregroundRole());
    });
}

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // Calling an empty std::function throws, so a label without a handler skips it.
    if (doubleClick_) {
        doubleClick_();
    }
    QLabel::mouseDoubleClickEvent(event);
}

}  // namespace brine
