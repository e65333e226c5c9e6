// The player's actions: one per picture button, and the re-read of the data file. This one table
// says, for every window, which picture is whose button, what its release runs, and how hotkeys,
// the command route and --help name and describe it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "battle/Tally.h"
#include "face/FormControls.h"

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
    Lock,
    Unlock,
};

inline constexpr std::size_t kActionCount = static_cast<std::size_t>(PlayerAction::Unlock) + 1;

struct PlayerActionInfo {
    PlayerAction action;
    std::string_view name;         // as typed after --send and stored in the settings
    std::string_view description;  // one line for --help and the binding dialog
    // What assistive technology calls the action's button; "" for the re-read, which has none.
    std::string_view buttonName;
    // The picture button whose press and release the action runs; none for the re-read.
    std::optional<PictureId> button;
    // What the release runs (for the re-read, the double click's routine); none for the
    // shell's own actions, the lock and the unlock, which the shell runs.
    void (Tally::*handler)();
};

// Every action, in the order of the help text and the binding dialog.
std::span<const PlayerActionInfo> AllPlayerActions();

const PlayerActionInfo& InfoOf(PlayerAction action);

// The action of that name, exactly as listed; none for anything else.
std::optional<PlayerAction> PlayerActionNamed(std::string_view name);

// The action whose button the picture is; none for a picture that is no button.
std::optional<PlayerAction> ActionOfButton(PictureId picture);

}  // namespace brine
