/*
 * Translates key chords between key names, Windows virtual-key codes and the packed word of a
 * hotkey control. Of goes from name to code through CodeOf, and Chord goes back; both use
 * kNamedKeys for named keys and arithmetic for digits, letters and function keys. Other characters
 * are looked up in the active keyboard layout, so one name can give different codes on different
 * keyboards.
 */
#include "win/VirtualKey.h"

#include <commctrl.h>

#include <array>
#include <string_view>

namespace brine {

namespace {

// `keypad` is part of the match: "+" on the keypad has a row here, while "+" on the main keys is
// left to the keyboard layout.
struct NamedKey {
    std::string_view name;
    bool keypad;
    UINT code;
};

// Keys whose name is not the character they type; letters, digits and F1 to F24 are found by
// rule. Enter on the keypad shares Return's code: Windows tells them apart by neither.
constexpr std::array<NamedKey, 27> kNamedKeys{{
    {"Esc", false, VK_ESCAPE},      {"Tab", false, VK_TAB},
    {"Backspace", false, VK_BACK},  {"Return", false, VK_RETURN},
    {"Enter", true, VK_RETURN},     {"Ins", false, VK_INSERT},
    {"Del", false, VK_DELETE},      {"Pause", false, VK_PAUSE},
    {"Print", false, VK_SNAPSHOT},  {"Home", false, VK_HOME},
    {"End", false, VK_END},         {"Left", false, VK_LEFT},
    {"Up", false, VK_UP},           {"Right", false, VK_RIGHT},
    {"Down", false, VK_DOWN},       {"PgUp", false, VK_PRIOR},
    {"PgDown", false, VK_NEXT},     {"ScrollLock", false, VK_SCROLL},
    {"Space", false, VK_SPACE},     {"Menu", false, VK_APPS},
    {"NumLock", false, VK_NUMLOCK}, {"CapsLock", false, VK_CAPITAL},
    {"*", true, VK_MULTIPLY},       {"+", true, VK_ADD},
    {"-", true, VK_SUBTRACT},       {".", true, VK_DECIMAL},
    {"/", true, VK_DIVIDE},
}};

// The order of the tests matters: after the table and the digits, a keypad chord with another name
// ends in none instead of getting the main key's code.
std::optional<UINT> CodeOf(const KeyChord& chord) {
    const std::string& key = chord.key;
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == key && named.keypad == chord.keypad) {
            return named.code;
        }
    }
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        // A main digit's code equals its character, so "7" is 0x37; on the keypad it is VK_NUMPAD0
        // + 7 = 0x67.
        return chord.keypad ? VK_NUMPAD0 + UINT(key[0] - '0') : UINT(key[0]);
    }
    if (chord.keypad) {
        return std::nullopt;
    }
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') {
        return UINT(key[0]);
    }
    // The letter F alone was taken above. "F12" gives VK_F1 + 11, while "F0" and "F25" give none.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        int number = 0;
        for (std::size_t i = 1; i < key.size(); ++i) {
            if (key[i] < '0' || key[i] > '9') {
                return std::nullopt;
            }
            number = number * 10 + (key[i] - '0');
        }
        if (number >= 1 && number <= 24) {
            return VK_F1 + UINT(number - 1);
        }
        return std::nullopt;
    }
    if (key.size() == 1 && key[0] > 0x20 && key[0] < 0x7f) {
        // Punctuation sits where the keyboard's layout puts it.
        const SHORT scan = ::VkKeyScanW(static_cast<wchar_t>(key[0]));
        // The low byte is the key, the high byte the shift state, which is dropped because the
        // chord carries its own. A result of -1 means no key types the character.
        if (scan != -1 && (scan & 0xff) != 0xff) {
            return UINT(scan & 0xff);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<VirtualKey> VirtualKey::Of(const KeyChord& chord) {
    const std::optional<UINT> code = CodeOf(chord);
    if (!code) {
        return std::nullopt;
    }
    VirtualKey key;
    key.code = *code;
    key.modifiers = (chord.control ? MOD_CONTROL : 0) | (chord.alt ? MOD_ALT : 0) |
                    (chord.shift ? MOD_SHIFT : 0) | (chord.super ? MOD_WIN : 0);
    return key;
}

std::optional<KeyChord> VirtualKey::Chord() const {
    KeyChord chord;
    chord.control = (modifiers & MOD_CONTROL) != 0;
    chord.alt = (modifiers & MOD_ALT) != 0;
    chord.shift = (modifiers & MOD_SHIFT) != 0;
    chord.super = (modifiers & MOD_WIN) != 0;
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
        chord.key = std::string(1, static_cast<char>(code));
    } else if (code >= VK_NUMPAD0 && code <= VK_NUMPAD9) {
        chord.keypad = true;
        chord.key = std::string(1, static_cast<char>('0' + (code - VK_NUMPAD0)));
    } else if (code >= VK_F1 && code <= VK_F24) {
        chord.key = "F" + std::to_string(code - VK_F1 + 1);
    } else {
        bool found = false;
        // Return has to stay ahead of Enter in the table, since the first match decides both the
        // name and the keypad flag.
        for (const NamedKey& named : kNamedKeys) {
            // The first name of a code is the one written; Enter is read, Return is written.
            if (named.code == code && !found) {
                chord.key = std::string(named.name);
                chord.keypad = named.keypad;
                found = true;
            }
        }
        if (!found) {
            // Gives the unshifted character; the mask takes off the top bit that marks a dead key.
            // Control characters, the space and anything beyond ASCII end in none.
            const UINT character = ::MapVirtualKeyW(code, MAPVK_VK_TO_CHAR) & 0x7fff;
            if (character <= 0x20 || character >= 0x7f) {
                return std::nullopt;
            }
            chord.key = std::string(1, static_cast<char>(character));
        }
    }
    return chord;
}

VirtualKey VirtualKey::FromControl(WORD packed) {
    const BYTE flags = HIBYTE(packed);
    VirtualKey key;
    key.code = LOBYTE(packed);
    // The two sets of flags use different bits: Shift is 1 and Alt is 4 in the control, the other
    // way round in the MOD_ flags. Copying the byte across would swap them.
    key.modifiers = ((flags & HOTKEYF_CONTROL) != 0 ? MOD_CONTROL : 0) |
                    ((flags & HOTKEYF_ALT) != 0 ? MOD_ALT : 0) |
                    ((flags & HOTKEYF_SHIFT) != 0 ? MOD_SHIFT : 0);
    return key;
}

WORD VirtualKey::ForControl() const {
    const BYTE flags = ((modifiers & MOD_CONTROL) != 0 ? HOTKEYF_CONTROL : 0) |
                       ((modifiers & MOD_ALT) != 0 ? HOTKEYF_ALT : 0) |
                       ((modifiers & MOD_SHIFT) != 0 ? HOTKEYF_SHIFT : 0);
    // Ctrl+Alt+A packs as 0x0641: flags 2 | 4 = 6 in the high byte, code 0x41 in the low one.
    return MAKEWORD(static_cast<BYTE>(code), flags);
}

}  // namespace brine
