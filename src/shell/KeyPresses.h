// A hotkey's key down and up: one press however long it is held, the action when it comes up;
// keys rolled one over another each count once. A key does nothing while an error box is open.
#pragma once

#include <span>

#include "command/HeldKeys.h"
#include "shell/ActionButtons.h"
#include "shell/ActionGate.h"

namespace brine {

class KeyPresses {
  public:
    KeyPresses(ActionButtons& buttons, const ActionGate& gate) : buttons_(buttons), gate_(gate) {}

    void Down(PlayerAction action);
    void Up(PlayerAction action);
    std::span<const PlayerAction> Held() const { return held_.Held(); }
    // While no key is bound (the binding dialog, closing) none is held either.
    void Forget() { held_.Clear(); }

  private:
    ActionButtons& buttons_;
    const ActionGate& gate_;
    HeldKeys held_;
};

}  // namespace brine
