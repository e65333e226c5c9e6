// Binds the player's keys to the actions through a key back-end, and says which do nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/KeyBackend.h"
#include "shell/PlayerSettings.h"

namespace brine {

class HotkeyBinder {
  public:
    explicit HotkeyBinder(KeyBackend& backend) : backend_(backend) {}
    ~HotkeyBinder() {
        backend_.ReleaseAll();
        backend_.SetReceiver(nullptr);
    }
    HotkeyBinder(const HotkeyBinder&) = delete;
    HotkeyBinder& operator=(const HotkeyBinder&) = delete;

    // Binds the keys in place of those bound before. One line for each key that does nothing:
    // not a key of this keyboard, bound to an earlier action too, or held by another program.
    std::vector<std::string> Bind(const HotkeyTexts& keys);
    void ReleaseAll() {
        backend_.ReleaseAll();
        grabbed_.fill(false);
    }
    // Whether the action's key works now: bound, and grabbed from the desktop.
    bool Grabbed(PlayerAction action) const { return grabbed_[static_cast<std::size_t>(action)]; }
    // Where the keys' presses and releases go while the binder lives.
    void DeliverTo(KeyBackend::Receiver receiver) { backend_.SetReceiver(std::move(receiver)); }

  private:
    KeyBackend& backend_;
    std::array<bool, kActionCount> grabbed_{};
};

}  // namespace brine
