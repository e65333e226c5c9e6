// A picture control: shows the face's picture of its control unscaled from the top-left corner,
// cut at its edges, on the face at its zoom.
// A picture button hides its picture while pressed and keeps the mouse until the release.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "app/FacePlace.h"
#include "app/QtPictures.h"
#include "face/Face.h"

namespace brine {

class PictureBox : public QWidget {
  public:
    using MouseHandler = std::function<void(Qt::MouseButton)>;

    // Draws the face's picture control `shown`.
    PictureBox(QWidget* parent, const QRect& geometry, const Face::Picture& shown);

    // The picture it shows; valid while the face's picture is unchanged.
    QImage Picture() const { return ImageOf(shown_.picture); }
    // Repaints a part of the picture, given in picture pixels.
    void UpdatePictureArea(const QRect& area) { update(place_.Scaled(area)); }
    void SetZoom(int zoom) { place_.SetZoom(*this, zoom); }

    // Whether the picture is drawn. A hidden button still takes the mouse, so that its release
    // arrives wherever the pointer is by then.
    bool IsShown() const { return shown_.shown; }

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
    const Face::Picture& shown_;
    MouseHandler down_;
    MouseHandler up_;
};

}  // namespace brine
