#include "win/WindowsHotkeys.h"

#include "command/KeyChord.h"

namespace brine {

namespace {

// Identifiers 1 to 12, one per action; 0 is not taken by RegisterHotKey's callers.
int IdOf(PlayerAction action) {
    return static_cast<int>(action) + 1;
}

}  // namespace

std::vector<std::string> WindowsHotkeys::Register(const HotkeyTexts& keys) {
    UnregisterAll();
    std::vector<std::string> problems;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        const std::string& text = keys[static_cast<std::size_t>(info.action)];
        if (text.empty()) {
            continue;
        }
        const std::optional<KeyChord> chord = KeyChord::Parse(text);
        const std::optional<VirtualKey> key = chord ? VirtualKey::Of(*chord) : std::nullopt;
        if (!key) {
            problems.push_back(HotkeyProblem(text, info.action, HotkeyFault::NotOnKeyboard));
            continue;
        }
        bool taken = false;
        for (const std::optional<VirtualKey>& other : registered_) {
            taken = taken || other == key;
        }
        if (taken) {
            problems.push_back(HotkeyProblem(text, info.action, HotkeyFault::BoundTwice));
            continue;
        }
        // A key held down is one press: it sends no repeats.
        if (!::RegisterHotKey(window_, IdOf(info.action), key->modifiers | MOD_NOREPEAT,
                              key->code)) {
            problems.push_back(HotkeyProblem(text, info.action, HotkeyFault::HeldElsewhere));
            continue;
        }
        registered_[static_cast<std::size_t>(info.action)] = key;
    }
    return problems;
}

void WindowsHotkeys::UnregisterAll() {
    for (std::size_t i = 0; i < registered_.size(); ++i) {
        if (registered_[i]) {
            ::UnregisterHotKey(window_, IdOf(static_cast<PlayerAction>(i)));
            registered_[i].reset();
        }
    }
}

std::optional<PlayerAction> WindowsHotkeys::ActionOf(WPARAM id) const {
    if (id < 1 || id > registered_.size() || !registered_[id - 1]) {
        return std::nullopt;
    }
    return static_cast<PlayerAction>(id - 1);
}

UINT WindowsHotkeys::CodeOf(PlayerAction action) const {
    const std::optional<VirtualKey>& key = registered_[static_cast<std::size_t>(action)];
    return key ? key->code : 0;
}

}  // namespace brine
