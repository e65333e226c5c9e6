// The actions a player can run without the mouse: one per picture button, and the re-read of the
// data file. Hotkeys and the command route name them the same way on every platform.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "io/FormControls.h"

namespace brine {

enum class PlayerAction {
    OwnHit,
    EnemyHit,
    OwnRock,
    EnemyRock,
    Ram,
    UndoOwn,
    UndoEnemy,
    Reset,
    Score,
    SwordFight,
    Rumble,
    Reread,
};

struct PlayerActionInfo {
    PlayerAction action;
    std::string_view name;         // as typed after --send and stored in the settings
    std::string_view description;  // one line for --help and the binding dialog
    // The picture button whose press and release the action runs; none for the re-read.
    std::optional<PictureId> button;
};

// Every action, in the order of the help text and the binding dialog.
std::span<const PlayerActionInfo> AllPlayerActions();

const PlayerActionInfo& InfoOf(PlayerAction action);

// The action of that name, exactly as listed; none for anything else.
std::optional<PlayerAction> PlayerActionNamed(std::string_view name);

}  // namespace brine
