#include "app/FacePlace.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace brine {

void FacePlace::SetBase(QWidget& control, const QRect& base) {
    base_ = base;
    control.setGeometry(Shown());
}

void FacePlace::SetZoom(QWidget& control, int zoom) {
    zoom_ = zoom;  // one of the zooms the settings allow
    control.setGeometry(Shown());
}

void FacePlace::Paint(QWidget& control, const std::function<void(QPainter&)>& paint) const {
    if (base_.isEmpty()) {
        return;
    }
    QImage atOne(base_.size(), QImage::Format_ARGB32_Premultiplied);
    atOne.fill(Qt::transparent);
    {
        QPainter painter(&atOne);
        paint(painter);
    }
    // Without smooth transformation the enlargement repeats pixels: nearest neighbour.
    QPainter painter(&control);
    painter.drawImage(QRect(QPoint(0, 0), base_.size() * zoom_), atOne);
}

}  // namespace brine
