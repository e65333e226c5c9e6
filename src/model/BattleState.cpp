/*
 * Sets a battle's figures to their starting values, holds damage within its bounds and works out a
 * ship's damage from its event counts.
 */
#include "model/BattleState.h"

namespace brine {

void BattleState::Reset() {
    for (ShipFigures* ship : {&Home, &Enemy}) {
        ship->CannonClass = 1;
        ship->Max = 20.0L;
        ship->Damage = 0;
        ship->BallDamage = 2.0L;
        ship->RamDamage = 1.0L;
        ship->ClearCounters();
        ship->Blocks = 0;
        ship->Log.clear();
    }
    SwordFightMode = true;
    RamSerial = 0;
}

void BattleState::DisplayClamp() {
    ShownHomeDamage = Home.Damage;
    // Negated so that a NaN damage, which fails every comparison, also becomes the maximum.
    if (!(ShownHomeDamage <= Home.Max)) {
        ShownHomeDamage = Home.Max;
    }
    if (!(ShownHomeDamage >= 0)) {
        ShownHomeDamage = 0;
    }
}

void BattleState::HoldEnemyAtMaximum() {
    if (!(Enemy.Damage <= Enemy.Max)) {
        Enemy.Damage = Enemy.Max;
    }
}

Extended ShipFigures::DamageFromCounters() const {
    // With the figures set by Reset, 3 hits, 2 rocks and 1 ram give 6 + 2 + 1 = 9.
    return Multiply(Hits, BallDamage) + Multiply(Rocks, Multiply(Max, kRockShare)) +
           Multiply(Rams, RamDamage);
}

}  // namespace brine
