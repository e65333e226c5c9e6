#include "win/WindowsHotkeys.h"

#include <algorithm>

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
    down_.clear();
    if (window_ != nullptr) {
        ::KillTimer(window_, kUpTimer);
    }
}

void WindowsHotkeys::Pressed(WPARAM id) {
    if (id < 1 || id > registered_.size() || !registered_[id - 1]) {
        return;
    }
    const auto action = static_cast<PlayerAction>(id - 1);
    if (std::find(down_.begin(), down_.end(), action) == down_.end()) {
        down_.push_back(action);
        ::SetTimer(window_, kUpTimer, 15, nullptr);
    }
    Deliver(action, true);
}

// A release may open an error box, whose message loop comes back here: each key is off the
// held ones before its release is delivered.
void WindowsHotkeys::CheckUp() {
    for (;;) {
        const auto up = std::find_if(down_.begin(), down_.end(), [this](PlayerAction a) {
            const std::optional<SystemKey>& key = registered_[static_cast<std::size_t>(a)];
            return !key || (::GetAsyncKeyState(static_cast<int>(key->code)) & 0x8000) == 0;
        });
        if (up == down_.end()) {
            break;
        }
        const PlayerAction action = *up;
        down_.erase(up);
        if (down_.empty()) {
            ::KillTimer(window_, kUpTimer);
        }
        Deliver(action, false);
    }
}

}  // namespace brine
