// A vessel drop-down list that never takes the keyboard: it opens and chooses with the mouse
// only, so keys typed for the game never change a vessel. It is drawn on the face at its zoom,
// and a name too long for it is drawn narrower rather than cut.
#pragma once

#include <QComboBox>

#include "app/FacePlace.h"

namespace brine {

class VesselList : public QComboBox {
  public:
    VesselList(QWidget* parent, const QRect& geometry);

    void SetZoom(int zoom);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    // The open list holds the keyboard for as long as it is open (the toolkit closes it when
    // it lets go); keys pressed then are dropped, but for Escape, which closes it.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    FacePlace place_;
};

}  // namespace brine
