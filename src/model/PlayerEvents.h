// The player's events, listed once: each is a kind of event of the battle's record
// (history/EventKind) and an action of the player (action/PlayerAction), under one name, in this
// order. A list that both enums take their first members from keeps the two from drifting apart.
#pragma once

// EVENT(Member, "name") for each: the enums' member and the name the record, the command line
// and the settings give it.
#define BRINECOUNT_PLAYER_EVENTS(EVENT) \
    EVENT(OwnHit, "own-hit")            \
    EVENT(EnemyHit, "enemy-hit")        \
    EVENT(OwnRock, "own-rock")          \
    EVENT(EnemyRock, "enemy-rock")      \
    EVENT(Ram, "ram")                   \
    EVENT(UndoOwn, "undo-own")          \
    EVENT(UndoEnemy, "undo-enemy")

namespace brine {

#define BRINECOUNT_COUNT_EVENT(member, name) +1
inline constexpr int kPlayerEventCount = 0 BRINECOUNT_PLAYER_EVENTS(BRINECOUNT_COUNT_EVENT);
#undef BRINECOUNT_COUNT_EVENT

}  // namespace brine
