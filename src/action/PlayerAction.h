// The player's actions: the player's events (model/PlayerEvents), the other picture buttons, the
// re-read of the data file and the lock. This one table says, as data, for every window, which
// picture is whose button, how it shows its release, and how hotkeys, the command route and
// --help name and describe each action; what each runs, the shell's one way in decides
// (ActionButtons).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "face/FormControls.h"
#include "model/PlayerEvents.h"

namespace brine {

#define BRINECOUNT_PLAYER_ACTION(member, name) member,
enum class PlayerAction {
    BRINECOUNT_PLAYER_EVENTS(BRINECOUNT_PLAYER_ACTION)  //
    Reset,
    Score,
    SwordFight,
    Rumble,
    Reread,
    Lock,
    Unlock,
    Show,
};
#undef BRINECOUNT_PLAYER_ACTION

inline constexpr std::size_t kActionCount = static_cast<std::size_t>(PlayerAction::Show) + 1;

struct PlayerActionInfo {
    PlayerAction action;
    std::string_view name;         // as typed after --send and stored in the settings
    std::string_view description;  // one line for --help and the binding dialog
    // What assistive technology calls the action's button; "" for the re-read, which has none.
    std::string_view buttonName;
    // The picture button whose press and release the action runs; none for the re-read and the
    // lock, which have none.
    std::optional<PictureId> button;
    // The release shows the button again before the action runs; the mode buttons, whose
    // action gives them other pictures, are shown by it instead.
    bool shownBeforeAction = true;
};

// Every action, in the order of the help text and the binding dialog.
std::span<const PlayerActionInfo> AllPlayerActions();

const PlayerActionInfo& InfoOf(PlayerAction action);

// The action of that name, exactly as listed; none for anything else.
std::optional<PlayerAction> PlayerActionNamed(std::string_view name);

// The action whose button the picture is; none for a picture that is no button.
std::optional<PlayerAction> ActionOfButton(PictureId picture);

}  // namespace brine
