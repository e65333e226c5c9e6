// A vessel drop-down list that never takes the keyboard: it opens and chooses with the mouse
// only, so keys typed for the game never change a vessel.
#pragma once

#include <QComboBox>

namespace brine {

class VesselList : public QComboBox {
  public:
    explicit VesselList(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The open list holds the keyboard for as long as it is open (the toolkit closes it when
    // it lets go); keys pressed then are dropped, but for Escape, which closes it.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace brine
