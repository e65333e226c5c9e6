#include "battle/DamageCue.h"

namespace brine {

namespace {

// 0 below the melee maximum, 1 from it, 2 from the sinking maximum on.
int Level(Extended damage, Extended maximum) {
    if (!(maximum > 0)) {
        return 0;
    }
    if (damage >= maximum) {
        return 2;
    }
    // 60 % as 5 × damage against 3 × maximum: the extended 0.6 lies just above 0.6, so a
    // damage of exactly 60 % would fall short of maximum × 0.6.
    return damage * 5 >= maximum * 3 ? 1 : 0;
}

}  // namespace

std::string_view CueFile(Cue cue) {
    switch (cue) {
        case Cue::OwnMelee:
            return "own-melee.wav";
        case Cue::OwnSinking:
            return "own-sinking.wav";
        case Cue::EnemyMelee:
            return "enemy-melee.wav";
        case Cue::EnemySinking:
            return "enemy-sinking.wav";
    }
    return {};
}

DamageMarks MarksOf(const BattleState& state) {
    return {state.Home.Damage, state.Home.Max, state.Enemy.Damage, state.Enemy.Max};
}

std::optional<Cue> CueBetween(const DamageMarks& before, const DamageMarks& after) {
    const int own = Level(after.homeDamage, after.homeMax);
    const int enemy = Level(after.enemyDamage, after.enemyMax);
    const bool ownCrossed = own > Level(before.homeDamage, before.homeMax);
    const bool enemyCrossed = enemy > Level(before.enemyDamage, before.enemyMax);
    if (ownCrossed && (!enemyCrossed || own >= enemy)) {
        return own == 2 ? Cue::OwnSinking : Cue::OwnMelee;
    }
    if (enemyCrossed) {
        return enemy == 2 ? Cue::EnemySinking : Cue::EnemyMelee;
    }
    return std::nullopt;
}

}  // namespace brine
