#include "app/CaptionLabel.h"

#include "app/FormFonts.h"

namespace brine {

CaptionLabel::CaptionLabel(QWidget* parent, const QRect& geometry, const QString& caption,
                           int pixelHeight, const QColor& colour)
    : QLabel(caption, parent) {
    setGeometry(geometry);
    setAlignment(Qt::AlignCenter);
    setFont(FormFont(pixelHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    setAutoFillBackground(false);  // transparent: the background picture shows around the text
}

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (doubleClick_) {
        doubleClick_();
    }
    QLabel::mouseDoubleClickEvent(event);
}

}  // namespace brine
