// Where a control sits on the face at ×1, and the whole-number zoom the face is shown at. A
// zoomed control is painted at ×1 and enlarged pixel for pixel, so the face at ×2 or ×3 is
// the ×1 face with every pixel a square block: crisp pictures, text and gauges alike.
#pragma once

#include <QRect>
#include <functional>

#include "shell/WindowPlace.h"

class QPainter;
class QWidget;

namespace brine {

class FacePlace {
  public:
    explicit FacePlace(const QRect& base) : base_(base) {}

    const QRect& Base() const { return base_; }
    int Zoom() const { return zoom_; }
    QRect Shown() const { return Scaled(base_); }
    QRect Scaled(const QRect& atOne) const {
        return QRect(atOne.topLeft() * zoom_, atOne.size() * zoom_);
    }

    // Both move the control to its place at the current zoom.
    void SetBase(QWidget& control, const QRect& base);
    void SetZoom(QWidget& control, int zoom);

    // Runs `paint` on a transparent ×1 picture of the control's size and shows the picture
    // enlarged to the control. Every zoom takes this path, ×1 included, so a zoomed face
    // equals the ×1 face enlarged.
    void Paint(QWidget& control, const std::function<void(QPainter&)>& paint) const;

  private:
    QRect base_;
    int zoom_ = 1;
};

}  // namespace brine
