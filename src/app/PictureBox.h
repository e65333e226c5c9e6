// A picture control: shows its picture unscaled from the top-left corner, cut at its edges,
// on the face at its zoom.
// A picture button hides its picture while pressed and keeps the mouse until the release.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "app/FacePlace.h"

namespace brine {

class PictureBox : public QWidget {
  public:
    using MouseHandler = std::function<void(Qt::MouseButton)>;

    PictureBox(QWidget* parent, const QRect& geometry, const QImage& picture);

    const QImage& Picture() const { return picture_; }
    QImage& MutablePicture() { return picture_; }
    void SetPicture(const QImage& picture);
    // Repaints a part of the picture, given in picture pixels.
    void UpdatePictureArea(const QRect& area) { update(place_.Scaled(area)); }
    void SetZoom(int zoom) { place_.SetZoom(*this, zoom); }

    // Whether the picture is drawn. A hidden button still takes the mouse, so that its release
    // arrives wherever the pointer is by then.
    bool IsShown() const { return shown_; }
    void SetShown(bool shown);

    void SetMouseHandlers(MouseHandler down, MouseHandler up);
    // Runs the press or release handler as a click of that mouse button would.
    void Press(Qt::MouseButton button);
    void Release(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    FacePlace place_;
    QImage picture_;
    bool shown_ = true;
    MouseHandler down_;
    MouseHandler up_;
};

}  // namespace brine
