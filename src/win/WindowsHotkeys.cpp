#include "win/WindowsHotkeys.h"

namespace brine {

namespace {

// Identifiers 1 to 12, one per action; 0 is not taken by RegisterHotKey's callers.
int IdOf(PlayerAction action) {
    return static_cast<int>(action) + 1;
}

}  // namespace

std::optional<SystemKey> WindowsHotkeys::Resolve(const KeyChord& chord) const {
    const std::optional<VirtualKey> key = VirtualKey::Of(chord);
    if (!key) {
        return std::nullopt;
    }
    return SystemKey{key->code, key->modifiers};
}

// A key held down is one press: it sends no repeats.
bool WindowsHotkeys::Grab(SystemKey key, PlayerAction action) {
    if (!::RegisterHotKey(window_, IdOf(action), key.modifiers | MOD_NOREPEAT, key.code)) {
        return false;
    }
    registered_[static_cast<std::size_t>(action)] = key;
    return true;
}

void WindowsHotkeys::ReleaseAll() {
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
    const std::optional<SystemKey>& key = registered_[static_cast<std::size_t>(action)];
    return key ? key->code : 0;
}

}  // namespace brine
