// A hotkey's key down and up: one press however long it is held, the action when it comes up;
// keys rolled one over another each count once. A key does nothing while an error box is open.
#pragma once

#include <span>

#include "action/HeldKeys.h"
#include "shell/ActionButtons.h"

namespace brine {

class KeyPresses {
  public:
    explicit KeyPresses(ActionButtons& buttons) : buttons_(buttons) {}

    void Down(PlayerAction action);
    void Up(PlayerAction action);
    std::span<const PlayerAction> Held() const { return held_.Held(); }
    // While no key is bound (the binding dialog, closing) none is held either.
    void Forget() { held_.Clear(); }

  private:
    ActionButtons& buttons_;
    HeldKeys held_;
};

}  // namespace brine
