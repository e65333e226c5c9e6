// How a window takes keys from the whole desktop: xcb key grabs on X11, RegisterHotKey on
// Windows. It only talks to the system and delivers what the keys do inward; which key goes to
// which action, and what to tell the player when one does not work, the hotkey binder decides.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "action/KeyChord.h"
#include "action/PlayerAction.h"

namespace brine {

// A key as the system knows it: its code and the modifiers held with it.
struct SystemKey {
    std::uint32_t code = 0;
    std::uint32_t modifiers = 0;
    bool operator==(const SystemKey&) const = default;
};

class KeyBackend {
  public:
    virtual ~KeyBackend() = default;

    // Why no key can be bound here at all; empty where keys can be bound.
    virtual std::string Unavailable() const { return {}; }
    // The key a chord names on this keyboard; none when it has no such key.
    virtual std::optional<SystemKey> Resolve(const KeyChord& chord) const = 0;
    // Takes the key for the action from now on; false when another program holds it.
    virtual bool Grab(SystemKey key, PlayerAction action) = 0;
    // Lets every key go.
    virtual void ReleaseAll() = 0;

    // Told each time the system says a bound key is down, repeats while it is held included,
    // and once when it comes up; the shell counts a held key as one press.
    using Receiver = std::function<void(PlayerAction action, bool pressed)>;
    void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }

  protected:
    void Deliver(PlayerAction action, bool pressed) const {
        if (receiver_) {
            receiver_(action, pressed);
        }
    }

  private:
    Receiver receiver_;
};

}  // namespace brine
