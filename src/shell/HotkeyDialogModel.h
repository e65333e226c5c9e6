// The hotkey dialog as data, the same in every window: its title, its heading, a label for each
// action's field, and the rule it keeps before it closes. A window draws a field for each action
// and asks the model; it decides nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "action/PlayerAction.h"
#include "shell/KeyBackend.h"
#include "shell/PlayerSettings.h"

namespace brine {

struct HotkeyDialogModel {
    static constexpr std::string_view kTitle = "Brinecount hotkeys";
    static constexpr std::string_view kHeading =
        "Click a field and press the key, with any of Ctrl, Alt and Shift. The keys work while "
        "the game has the keyboard; keys a game rarely uses are the safest: the keypad, F9 to "
        "F12, or Ctrl+Alt with a digit.";

    // "Own hit: a cannon ball hit on your own ship".
    static std::string Label(PlayerAction action);

    // Why the dialog cannot close with these keys, as the window shows it under the fields: one
    // key for two actions would run only one of them. Keys are the same when this keyboard
    // makes them the same key, however they are written ("ctrl+alt+1", "Ctrl+Alt+1"). None
    // when it can close.
    static std::optional<std::string> Refusal(const HotkeyTexts& keys, const KeyBackend& keyboard);

    // The keys the dialog gives: a field the player left as it was keeps the settings' text,
    // with whatever the field could not show; a changed field gives what it holds. `shown` is
    // what each field held when the dialog opened, `edited` what it holds now, in the
    // window's own words.
    static HotkeyTexts Chosen(const HotkeyTexts& current, const HotkeyTexts& shown,
                              const HotkeyTexts& edited);
};

}  // namespace brine
