// A hotkey's key down and up: one press however long it is held, the action when it comes up;
// keys rolled one over another each count once. A key does nothing while an error box is open.
#pragma once

#include <span>
#include <vector>

#include "action/HeldKeys.h"
#include "shell/ActionButtons.h"

namespace brine {

class KeyPresses {
  public:
    explicit KeyPresses(ActionButtons& buttons) : buttons_(buttons) {}

    void Down(PlayerAction action);
    void Up(PlayerAction action);
    std::span<const PlayerAction> Held() const { return held_.Held(); }
    // While no key is bound (the binding dialog, closing) none is held either: their buttons show
    // again and nothing runs.
    void Forget();

  private:
    ActionButtons& buttons_;
    HeldKeys held_;
    // Keys that went down while an error box was open: their repeats and their release do
    // nothing, even once the box has closed.
    std::vector<PlayerAction> turnedAway_;
};

}  // namespace brine
