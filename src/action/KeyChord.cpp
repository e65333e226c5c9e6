/*
 * Turns hotkey text into flags and one key, and back again. Parse strips modifier prefixes, in any
 * letter case, until none is left, then takes the rest as the key; Text writes the flags in table
 * order. Both walk the same table, so "shift+ctrl+a" parses and comes back as "Ctrl+Shift+A".
 * HotkeyProblem words the line for a key that does nothing.
 */
#include "action/KeyChord.h"

#include <array>
#include <utility>

namespace brine {

namespace {

struct ModifierName {
    std::string_view prefix;
    bool KeyChord::*flag;
};

// In the order the text names them.
constexpr std::array<ModifierName, 5> kModifiers{{
    {"Meta+", &KeyChord::super},
    {"Ctrl+", &KeyChord::control},
    {"Alt+", &KeyChord::alt},
    {"Shift+", &KeyChord::shift},
    {"Num+", &KeyChord::keypad},
}};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<KeyChord> KeyChord::Parse(std::string_view text) {
    KeyChord chord;
    bool found = true;
    // One pass tests the prefixes in table order only, so "Shift+Ctrl+A" loses "Shift+" in the
    // first pass and "Ctrl+" in the second; the loop ends after a pass that strips nothing.
    while (found) {
        found = false;
        for (const ModifierName& modifier : kModifiers) {
            // "Ctrl++" is Ctrl with the plus key: a prefix is a modifier only when a key follows.
            if (text.size() > modifier.prefix.size() &&
                StartsWithIgnoringCase(text, modifier.prefix)) {
                chord.*modifier.flag = true;
                text.remove_prefix(modifier.prefix.size());
                found = true;
            }
        }
    }
    // One key: a second one would be joined by a comma ("Ctrl+A, B") or a further '+'.
    if (text.empty() || text.find(',') < text.size() - 1 ||
        (text.size() > 1 && text.find('+') != std::string_view::npos)) {
        // "Ctrl+" ends here: with no key behind it the prefix was not stripped, and its '+' fails
        // the test. A lone "+" or "," gets through as the key.
        return std::nullopt;
    }
    chord.key = std::string(text);
    // Only a single letter is folded, so "a" equals "A"; longer names keep their case, and "f9"
    // does not equal "F9".
    if (chord.key.size() == 1 && chord.key[0] >= 'a' && chord.key[0] <= 'z') {
        chord.key[0] = static_cast<char>(chord.key[0] - 'a' + 'A');
    }
    return chord;
}

std::string KeyChord::Text() const {
    std::string text;
    for (const ModifierName& modifier : kModifiers) {
        if (this->*modifier.flag) {
            text += modifier.prefix;
        }
    }
    return text + key;
}

std::string HotkeyProblem(std::string_view keyText, PlayerAction action, HotkeyFault fault) {
    const PlayerActionInfo& info = InfoOf(action);
    std::string line = "The hotkey " + std::string(keyText) + " for " + std::string(info.name) +
                       " (" + std::string(info.description) + ")";
    switch (fault) {
        case HotkeyFault::NotOnKeyboard:
            return line + " is not a key of this keyboard.";
        case HotkeyFault::BoundTwice:
            return line + " is bound to another action too.";
        case HotkeyFault::HeldElsewhere:
            return line + " is held by another program and does nothing.";
    }
    return line + ".";
}

}  // namespace brine
