// The two damage gauges painted into the background, and the fight mode buttons.
#pragma once

#include "model/BattleState.h"
#include "gauge/GaugePlan.h"
#include "io/FormControls.h"

namespace brine {

class Gauges {
  public:
    Gauges(BattleState& state, FormControls& form) : state_(state), form_(form) {}

    // Home gauge: takes the display clamp, then paints from ShownHomeDamage.
    void Image13Click();
    // Enemy gauge: paints from EnemyDamage, unclamped.
    void Image14Click();

    // Sword-fight mode button released: blocks on both gauges.
    void Image4MouseUp();
    // Rumble mode button released: rows on both gauges.
    void Image5MouseUp();

  private:
    BattleState& state_;
    FormControls& form_;

    void Redraw(Extended damage, Extended maximum, int dx, ShapeId bar, std::int32_t& blocks,
                std::int32_t& rows);
};

}  // namespace brine
