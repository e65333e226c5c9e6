#include "action/PlayerAction.h"

#include <array>

#include "history/EventKind.h"

namespace brine {

namespace {

using P = PictureId;
// The player's events are named as the history names them.
using T = Tally;

constexpr std::array<PlayerActionInfo, kActionCount> kActions{{
    {PlayerAction::OwnHit, KindName(EventKind::OwnHit), "a cannon ball hit on your own ship",
     "Your ship: hit by a ball", P::Image7, &T::Image7MouseUp},
    {PlayerAction::EnemyHit, KindName(EventKind::EnemyHit), "a cannon ball hit on the enemy ship",
     "Enemy ship: hit by a ball", P::Image8, &T::Image8MouseUp},
    {PlayerAction::OwnRock, KindName(EventKind::OwnRock),
     "your ship hit rocks or the edge of the map", "Your ship: hit rocks", P::Image9,
     &T::Image9MouseUp},
    {PlayerAction::EnemyRock, KindName(EventKind::EnemyRock),
     "the enemy hit rocks or the edge of the map", "Enemy ship: hit rocks", P::Image10,
     &T::Image10MouseUp},
    {PlayerAction::Ram, KindName(EventKind::Ram), "a collision between you and the enemy",
     "Both ships: ram", P::Image11, &T::Image11MouseUp},
    {PlayerAction::UndoOwn, KindName(EventKind::UndoOwn), "undo your ship's last event",
     "Your ship: undo last event", P::Image19, &T::Image19MouseUp},
    {PlayerAction::UndoEnemy, KindName(EventKind::UndoEnemy), "undo the enemy's last event",
     "Enemy ship: undo last event", P::Image23, &T::Image23MouseUp},
    {PlayerAction::Reset, "reset", "reset all damage", "Reset all damage", P::Image12,
     &T::Image12MouseUp},
    {PlayerAction::Score, "score", "write the score report", "Score report", P::Image6,
     &T::Image6MouseUp},
    {PlayerAction::SwordFight, "sword-fight", "show the sword-fight board", "Sword-fight board",
     P::Image4, &T::Image4MouseUp},
    {PlayerAction::Rumble, "rumble", "show the rumble board", "Rumble board", P::Image5,
     &T::Image5MouseUp},
    {PlayerAction::Reread, "reread", "read the data file again now", "", std::nullopt,
     &T::Label4DblClick},
    {PlayerAction::Lock, "lock", "let clicks on the tally go through to the game", "", std::nullopt,
     nullptr},
    {PlayerAction::Unlock, "unlock", "take clicks on the tally again", "", std::nullopt, nullptr},
}};

}  // namespace

std::span<const PlayerActionInfo> AllPlayerActions() {
    return kActions;
}

const PlayerActionInfo& InfoOf(PlayerAction action) {
    return kActions[static_cast<std::size_t>(action)];
}

std::optional<PlayerAction> PlayerActionNamed(std::string_view name) {
    for (const PlayerActionInfo& info : kActions) {
        if (info.name == name) {
            return info.action;
        }
    }
    return std::nullopt;
}

std::optional<PlayerAction> ActionOfButton(PictureId picture) {
    for (const PlayerActionInfo& info : kActions) {
        if (info.button == picture) {
            return info.action;
        }
    }
    return std::nullopt;
}

}  // namespace brine
