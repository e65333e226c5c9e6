// The actions whose hotkey is down. A key held down is one press, however long it is held, and
// its action runs once when it comes up; several keys may be down at once, as fingers roll.
#pragma once

#include <span>
#include <vector>

#include "action/PlayerAction.h"

namespace brine {

class HeldKeys {
  public:
    // True when the action's key was up: its button is to show the press.
    bool Press(PlayerAction action);
    // True when the action's key was down: its action is to run.
    bool Release(PlayerAction action);
    void Clear() { held_.clear(); }

    // The actions held now, the first pressed first.
    std::span<const PlayerAction> Held() const { return held_; }

  private:
    std::vector<PlayerAction> held_;
};

}  // namespace brine
