// The two damage gauges painted into the background, and the fight mode buttons.
#pragma once

#include "face/FormControls.h"
#include "gauge/GaugePlan.h"
#include "model/BattleState.h"

namespace brine {

class Gauges {
  public:
    Gauges(BattleState& state, FormControls& form) : state_(state), form_(form) {}

    // The own gauge: takes the display clamp, then paints from ShownHomeDamage.
    void DrawHomeGauge();
    // The enemy gauge: paints from the enemy's damage, unclamped.
    void DrawEnemyGauge();

    // The sword-fight mode button released: blocks on both gauges.
    void ShowSwordFightBoards();
    // The rumble mode button released: rows on both gauges.
    void ShowRumbleBoards();

  private:
    BattleState& state_;
    FormControls& form_;

    // Paints one ship's gauge `dx` pixels to the right and counts its blocks or rows.
    void Draw(Extended damage, ShipFigures& ship, int dx, ShapeId bar);
};

}  // namespace brine
