/*
 * Keeps one constant table of the player's actions and answers lookups by enumerator or by name
 * from it. The span and the references handed out point into that table, so they stay valid for
 * the whole run.
 */
#include "command/PlayerAction.h"

#include <array>

namespace brine {

namespace {

// The rows have to stand in the order of the PlayerAction enumerators, because InfoOf uses the
// enumerator's value as the index. A new action needs its row at the same place and a larger array
// size.
constexpr std::array<PlayerActionInfo, 12> kActions{{
    {PlayerAction::OwnHit, "own-hit", "a cannon ball hit on your own ship", PictureId::Image7},
    {PlayerAction::EnemyHit, "enemy-hit", "a cannon ball hit on the enemy ship", PictureId::Image8},
    {PlayerAction::OwnRock, "own-rock", "your ship hit rocks or the edge of the map",
     PictureId::Image9},
    {PlayerAction::EnemyRock, "enemy-rock", "the enemy hit rocks or the edge of the map",
     PictureId::Image10},
    {PlayerAction::Ram, "ram", "a collision between you and the enemy", PictureId::Image11},
    {PlayerAction::UndoOwn, "undo-own", "undo your ship's last event", PictureId::Image19},
    {PlayerAction::UndoEnemy, "undo-enemy", "undo the enemy's last event", PictureId::Image23},
    {PlayerAction::Reset, "reset", "reset all damage", PictureId::Image12},
    {PlayerAction::Score, "score", "write the score report", PictureId::Image6},
    {PlayerAction::SwordFight, "sword-fight", "show the sword-fight board", PictureId::Image4},
    {PlayerAction::Rumble, "rumble", "show the rumble board", PictureId::Image5},
    {PlayerAction::Reread, "reread", "read the data file again now", std::nullopt},
}};

}  // namespace

std::span<const PlayerActionInfo> AllPlayerActions() {
    return kActions;
}

const PlayerActionInfo& InfoOf(PlayerAction action) {
    // Reset has the value 7 and so takes the eighth row, "reset".
    return kActions[static_cast<std::size_t>(action)];
}

std::optional<PlayerAction> PlayerActionNamed(std::string_view name) {
    for (const PlayerActionInfo& info : kActions) {
        // The comparison is exact: "Ram" or an empty name matches no row.
        if (info.name == name) {
            return info.action;
        }
    }
    return std::nullopt;
}

}  // namespace brine
