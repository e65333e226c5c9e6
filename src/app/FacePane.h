// The one widget that shows the face: it copies the parts of the core's picture that changed to
// the screen, and hands on where the mouse was pressed, released, double-clicked and asked for
// the menu, in the face's pixels. It draws nothing of its own and keeps no state of the tally.
#pragma once

#include <QRegion>
#include <QWidget>
#include <functional>

#include "face/FaceCanvas.h"

namespace brine {

class FacePane : public QWidget {
  public:
    struct Handlers {
        // A left press (`twice` for a double click's second), a left release, a press given
        // up; at the face's point.
        std::function<void(int x, int y, bool twice)> down;
        std::function<void(int x, int y)> up;
        std::function<void()> cancel;
        // The menu asked for at the face's point, the desktop's point given for the menu.
        std::function<void(int x, int y, QPoint global)> menu;
        // The hint for the face's point; empty for none.
        std::function<QString(int x, int y)> hint;
        // Each paint: the window's first after a show is the one it waits for.
        std::function<void()> painted;
    };
    FacePane(QWidget* parent, FaceCanvas& canvas, Handlers handlers);

    // FaceScreen's two, for the window: a part to copy at the next paint, and copying now.
    void Invalidate(PixelRect area);
    void PaintNow();
    // The face's size times the zoom.
    void FitZoom();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

  private:
    FaceCanvas& canvas_;
    Handlers handlers_;
    QRegion pending_;  // invalidated, not painted yet

    QPoint FacePoint(const QPoint& at) const;
};

}  // namespace brine
