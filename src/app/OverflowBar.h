// A filled rectangle whose height and top the gauges set: the overflow bars.
#pragma once

#include <QWidget>

#include "app/FacePlace.h"

namespace brine {

class OverflowBar : public QWidget {
  public:
    OverflowBar(QWidget* parent, const QRect& geometry, const QColor& colour);

    // The left edge and the width stay; a height of 0 shows nothing.
    void SetHeightAndTop(int height, int top);
    void SetZoom(int zoom) { place_.SetZoom(*this, zoom); }
    const QRect& Base() const { return place_.Base(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    FacePlace place_;
    QColor colour_;
};

}  // namespace brine
