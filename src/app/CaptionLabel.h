// A transparent text over the background, centred, in its own colour and pixel height, on the
// face at its zoom.
#pragma once

#include <QLabel>
#include <functional>

#include "app/FacePlace.h"

namespace brine {

class CaptionLabel : public QLabel {
  public:
    CaptionLabel(QWidget* parent, const QRect& geometry, const QString& caption, int pixelHeight,
                 const QColor& colour);

    void SetZoom(int zoom) { place_.SetZoom(*this, zoom); }
    void SetDoubleClickHandler(std::function<void()> handler) { doubleClick_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    FacePlace place_;
    std::function<void()> doubleClick_;
};

}  // namespace brine
