#include "shell/KeyPresses.h"

#include <algorithm>

namespace brine {

void KeyPresses::Down(PlayerAction action) {
    if (std::ranges::find(held_.Held(), action) != held_.Held().end() ||
        std::ranges::find(turnedAway_, action) != turnedAway_.end()) {
        return;  // a repeat while held
    }
    if (buttons_.Act(action, ActionEdge::Press)) {
        held_.Press(action);
    } else {
        turnedAway_.push_back(action);
    }
}

// A release may open an error box, whose message loop brings the next key up here: the key is
// off the held ones before its action runs.
void KeyPresses::Up(PlayerAction action) {
    if (const auto away = std::ranges::find(turnedAway_, action); away != turnedAway_.end()) {
        turnedAway_.erase(away);
        return;
    }
    if (held_.Release(action)) {
        buttons_.Act(action, ActionEdge::Release);
    }
}

void KeyPresses::Forget() {
    const std::vector<PlayerAction> held(held_.Held().begin(), held_.Held().end());
    held_.Clear();
    turnedAway_.clear();
    for (const PlayerAction action : held) {
        buttons_.Act(action, ActionEdge::Cancel);
    }
}

}  // namespace brine
