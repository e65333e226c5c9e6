/*
 * Makes the hotkey dialog's decisions from the texts passed in, keeping no state. Label builds a
 * field's caption, Refusal compares keys by what this keyboard makes of them, and Chosen merges
 * the player's edits into the current settings.
 */
#include "shell/HotkeyDialogModel.h"

#include <array>
#include <cctype>

namespace brine {

std::string HotkeyDialogModel::Label(PlayerAction action) {
    const PlayerActionInfo& info = InfoOf(action);
    std::string name(info.name);
    for (char& c : name) {
        c = c == '-' ? ' ' : c;
    }
    // toupper is undefined for a negative char, hence the cast through unsigned char.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + ": " + std::string(info.description);
}

namespace {

// What a key is on this keyboard: the system's key where it has one, else the chord as
// written the one way, else the text as it stands.
struct KeyIdentity {
    std::optional<SystemKey> system;
    std::string written;
    bool operator==(const KeyIdentity&) const = default;
};

KeyIdentity IdentityOf(const std::string& text, const KeyBackend& keyboard) {
    const std::optional<KeyChord> chord = KeyChord::Parse(text);
    if (!chord) {
        return {std::nullopt, text};
    }
    if (const std::optional<SystemKey> key = keyboard.Resolve(*chord)) {
        // The written form stays empty, so two spellings of one system key compare equal.
        return {key, {}};
    }
    return {std::nullopt, chord->Text()};
}

}  // namespace

std::optional<std::string> HotkeyDialogModel::Refusal(const HotkeyTexts& keys,
                                                      const KeyBackend& keyboard) {
    std::array<KeyIdentity, kActionCount> identities;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        identities[i] = IdentityOf(keys[i], keyboard);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            // Two empty texts have equal identities, so unbound actions must be ruled out first.
            if (!keys[i].empty() && !keys[j].empty() && identities[i] == identities[j]) {
                return keys[i] + " is bound to both " + std::string(AllPlayerActions()[i].name) +
                       " and " + std::string(AllPlayerActions()[j].name) + ".";
            }
        }
    }
    return std::nullopt;
}

HotkeyTexts HotkeyDialogModel::Chosen(const HotkeyTexts& current, const HotkeyTexts& shown,
                                      const HotkeyTexts& edited) {
    HotkeyTexts keys = current;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Compared with what the field showed, not with the settings: if the settings hold
        // "Ctrl+F9" but the field showed "F9" and still does, "Ctrl+F9" is kept.
        if (edited[i] != shown[i]) {
            keys[i] = edited[i];
        }
    }
    return keys;
}

}  // namespace brine
