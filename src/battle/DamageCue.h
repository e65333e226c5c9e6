// Which sound cue an event plays: a ship's damage crossing its melee maximum (60 % of its
// maximum damage) or its sinking maximum (the whole of it) upward. Decided from two small marks,
// before and after the event, so that it costs the same however long the battle.
#pragma once

#include <optional>
#include <string_view>

#include "model/BattleState.h"
#include "model/Extended.h"

namespace brine {

enum class Cue {
    OwnMelee,
    OwnSinking,
    EnemyMelee,
    EnemySinking,
};
inline constexpr int kCueCount = 4;

// The cue's sound file, as the program carries it: "own-melee.wav" and so on.
std::string_view CueFile(Cue cue);

struct DamageMarks {
    Extended homeDamage = 0;
    Extended homeMax = 0;
    Extended enemyDamage = 0;
    Extended enemyMax = 0;
};

DamageMarks MarksOf(const BattleState& state);

// The cue of the highest threshold a ship crossed upward between the two marks; the own ship's
// when both ships crossed one of the same height. None when no ship crossed one. A damage of
// exactly 60 % of the maximum has reached the melee maximum.
std::optional<Cue> CueBetween(const DamageMarks& before, const DamageMarks& after);

}  // namespace brine
