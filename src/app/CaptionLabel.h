// A transparent text over the background, centred, in its own colour and pixel height.
#pragma once

#include <QLabel>
#include <functional>

namespace brine {

class CaptionLabel : public QLabel {
  public:
    CaptionLabel(QWidget* parent, const QRect& geometry, const QString& caption, int pixelHeight,
                 const QColor& colour);

    void SetDoubleClickHandler(std::function<void()> handler) { doubleClick_ = std::move(handler); }

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    std::function<void()> doubleClick_;
};

}  // namespace brine
