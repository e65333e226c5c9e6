#include "model/BattleState.h"

namespace brine {

void BattleState::Reset() {
    HomeCannonClass = 1;
    EnemyCannonClass = 1;
    HomeMax = 20.0L;
    EnemyMax = 20.0L;
    HomeDamage = 0;
    EnemyDamage = 0;
    EnemyBallDamage = 2.0L;
    HomeBallDamage = 2.0L;
    EnemyRamDamage = 1.0L;
    HomeRamDamage = 1.0L;
    HomeHits = HomeRocks = HomeRams = 0;
    EnemyHits = EnemyRocks = EnemyRams = 0;
    HomeBlocks = 0;
    EnemyBlocks = 0;
    SwordFightMode = true;
    RamSerial = 0;
    HomeLog.clear();
    EnemyLog.clear();
}

void BattleState::DisplayClamp() {
    ShownHomeDamage = HomeDamage;
    if (!(ShownHomeDamage <= HomeMax)) {
        ShownHomeDamage = HomeMax;
    }
    if (!(ShownHomeDamage >= 0)) {
        ShownHomeDamage = 0;
    }
}

void BattleState::HoldEnemyAtMaximum() {
    if (!(EnemyDamage <= EnemyMax)) {
        EnemyDamage = EnemyMax;
    }
}

Extended BattleState::DamageFromCounters(Ship ship) const {
    if (ship == Ship::Home) {
        return Multiply(HomeHits, HomeBallDamage) +
               Multiply(HomeRocks, Multiply(HomeMax, kRockShare)) +
               Multiply(HomeRams, HomeRamDamage);
    }
    return Multiply(EnemyHits, EnemyBallDamage) +
           Multiply(EnemyRocks, Multiply(EnemyMax, kRockShare)) +
           Multiply(EnemyRams, EnemyRamDamage);
}

}  // namespace brine
