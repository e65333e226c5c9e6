// The four texts over the background: both damage readouts and both scale figures.
#pragma once

#include <string>

#include "face/FormControls.h"
#include "model/BattleState.h"

namespace brine {

class Readouts {
  public:
    Readouts(const BattleState& state, FormControls& form) : state_(state), form_(form) {}

    // Label1 from the value passed: the event handlers pass the clamped ShownHomeDamage, the
    // poll passes HomeDamage itself.
    void RefreshHomeReadout(Extended homeDamage);
    // Label2 from EnemyDamage, unclamped.
    void RefreshEnemyReadout();
    // Label3 and Label4: "Mx:" or "Sk:" and the balls each ship can take.
    void RefreshScaleFigures();
    // The zero texts of the reset, percent before balls.
    void ShowZeroReadouts();

  private:
    const BattleState& state_;
    FormControls& form_;

    void RefreshReadout(LabelId label, Extended damage, const ShipFigures& ship);
};

}  // namespace brine
