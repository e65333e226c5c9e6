/*
 * Holds one constant table with a row for each action, and the lookups over it: by action, by name
 * and by picture button. The enum value is the row's index, so InfoOf reads its row directly,
 * while the other two search from the top and return none when nothing matches. A new action needs
 * its row at the same position as its enum member.
 */
#include "action/PlayerAction.h"

#include <array>

#include "model/InEnumOrder.h"

namespace brine {

namespace {

using P = PictureId;
using A = PlayerAction;

// The player's events first, named as the list of them names them.
constexpr std::array<PlayerActionInfo, kActionCount> kActions{{
    {A::OwnHit, "own-hit", "a cannon ball hit on your own ship", "Your ship: hit by a ball",
     P::Image7},
    {A::EnemyHit, "enemy-hit", "a cannon ball hit on the enemy ship", "Enemy ship: hit by a ball",
     P::Image8},
    {A::OwnRock, "own-rock", "your ship hit rocks or the edge of the map", "Your ship: hit rocks",
     P::Image9},
    {A::EnemyRock, "enemy-rock", "the enemy hit rocks or the edge of the map",
     "Enemy ship: hit rocks", P::Image10},
    {A::Ram, "ram", "a collision between you and the enemy", "Both ships: ram", P::Image11},
    {A::UndoOwn, "undo-own", "undo your ship's last event", "Your ship: undo last event",
     P::Image19},
    {A::UndoEnemy, "undo-enemy", "undo the enemy's last event", "Enemy ship: undo last event",
     P::Image23},
    {A::Reset, "reset", "reset all damage", "Reset all damage", P::Image12},
    {A::Score, "score", "write the score report", "Score report", P::Image6},
    {A::SwordFight, "sword-fight", "show the sword-fight board", "Sword-fight board", P::Image4,
     false},
    {A::Rumble, "rumble", "show the rumble board", "Rumble board", P::Image5, false},
    {A::Reread, "reread", "read the data file again now", "", std::nullopt},
    {A::Lock, "lock", "let clicks on the tally go through to the game", "", std::nullopt},
    {A::Unlock, "unlock", "take clicks on the tally again", "", std::nullopt},
    {A::Show, "show", "bring the tally to the front, where following hid it too", "", std::nullopt},
}};

// Each row where its action is, and each of the player's events named as their list names it.
static_assert(InEnumOrder(kActions, &PlayerActionInfo::action));
// The event list that makes the first enum members also carries their names. Expanding it with
// this macro compares each name with its row's, so changing one without the other stops the build.
#define BRINECOUNT_SAME_NAME(member, text) \
    static_assert(kActions[static_cast<std::size_t>(A::member)].name == std::string_view(text));
BRINECOUNT_PLAYER_EVENTS(BRINECOUNT_SAME_NAME)
#undef BRINECOUNT_SAME_NAME

}  // namespace

std::span<const PlayerActionInfo> AllPlayerActions() {
    return kActions;
}

// Indexes without a range check: the action must be a real member of the enum, not a number cast
// to it.
const PlayerActionInfo& InfoOf(PlayerAction action) {
    return kActions[static_cast<std::size_t>(action)];
}

// The whole name must match, letter case included: "own-hit" is found, "Own-Hit" is not.
std::optional<PlayerAction> PlayerActionNamed(std::string_view name) {
    for (const PlayerActionInfo& info : kActions) {
        if (info.name == name) {
            return info.action;
        }
    }
    return std::nullopt;
}

// Rows without a button hold an empty optional, which equals no picture, so an action such as
// Reread never comes back from here.
std::optional<PlayerAction> ActionOfButton(PictureId picture) {
    for (const PlayerActionInfo& info : kActions) {
        if (info.button == picture) {
            return info.action;
        }
    }
    return std::nullopt;
}

}  // namespace brine
