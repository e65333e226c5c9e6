// A hotkey as the settings file holds it: its modifiers and one key, joined by '+' the way the
// binding dialog of the Linux window stores them ("Ctrl+Alt+1", "Num+5", "F9", "Ctrl++"), so
// one settings file means the same keys on every system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "action/PlayerAction.h"

namespace brine {

struct KeyChord {
    bool super = false;    // "Meta+": the Windows key
    bool control = false;  // "Ctrl+"
    bool alt = false;      // "Alt+"
    bool shift = false;    // "Shift+"
    bool keypad = false;   // "Num+": the key of the numeric keypad
    std::string key;       // as named after the modifiers: "1", "A", "F9", "PgUp", "+"

    // None for an empty text, a modifier without a key, or more than one key.
    static std::optional<KeyChord> Parse(std::string_view text);
    // The text Parse reads, modifiers in the order the Linux window writes them.
    std::string Text() const;

    bool operator==(const KeyChord&) const = default;
};

// Why a bound key does nothing.
enum class HotkeyFault {
    NotOnKeyboard,  // no key of this keyboard has that name
    BoundTwice,     // an earlier action has the same key
    HeldElsewhere,  // another program has taken the key
};

// One line for the player, the same on every system: "The hotkey Ctrl+Alt+1 for own-hit (a
// cannon ball hit on your own ship) is held by another program and does nothing."
std::string HotkeyProblem(std::string_view keyText, PlayerAction action, HotkeyFault fault);

}  // namespace brine
