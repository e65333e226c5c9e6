/*
 * Draws a single centred line into a picture's pixels and measures word-wrapped text, both with
 * FormFont at the given pixel height.
 */
#include "app/QtTextPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "app/FormFonts.h"
#include "app/ShownText.h"

namespace brine {

void QtTextPainter::DrawCentred(PixelPicture& target, PixelRect box, std::string_view text,
                                int pixelHeight, Colour colour) {
    // The picture's own pixels, as Qt's premultiplied ARGB: nothing is copied.
    QImage image(reinterpret_cast<uchar*>(target.pixels.data()), target.width, target.height,
                 target.width * 4, QImage::Format_ARGB32_Premultiplied);
    // Declared after the image, so it is destroyed before the image it paints on.
    QPainter painter(&image);
    const QRect area(box.left, box.top, box.Width(), box.Height());
    // Text larger than the box is cut at its edges instead of spilling over neighbouring pixels.
    painter.setClipRect(area);
    painter.setFont(FormFont(pixelHeight));
    painter.setPen(QColor(colour.red, colour.green, colour.blue));
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, ShownText(std::string(text)));
}

TextSize QtTextPainter::Measure(std::string_view text, int pixelHeight, int wrapWidth) {
    const QFontMetrics metrics(FormFont(pixelHeight));
    // The height of 1 << 20, or 1048576 pixels, is only generous room: wrapWidth decides where
    // lines break.
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap, MessageText(text));
    return {bounds.width(), bounds.height()};
}

}  // namespace brine
