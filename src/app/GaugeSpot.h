// Where a gauge is painted into the background: a control that paints nothing and takes no
// mouse, so that assistive technology finds the gauge at its place.
#pragma once

#include <QWidget>

#include "app/FacePlace.h"

namespace brine {

class GaugeSpot : public QWidget {
  public:
    GaugeSpot(QWidget* parent, const QRect& geometry) : QWidget(parent), place_(geometry) {
        setGeometry(geometry);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void SetZoom(int zoom) { place_.SetZoom(*this, zoom); }

  private:
    FacePlace place_;
};

}  // namespace brine
