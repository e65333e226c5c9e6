#include "shell/KeyPresses.h"

#include <algorithm>

namespace brine {

// A key pressed while an error box is open is not held: its release does nothing either.
void KeyPresses::Down(PlayerAction action) {
    if (std::ranges::find(held_.Held(), action) == held_.Held().end() &&
        buttons_.Act(action, ActionEdge::Press)) {
        held_.Press(action);
    }
}

// A release may open an error box, whose message loop brings the next key up here: the key is
// off the held ones before its action runs.
void KeyPresses::Up(PlayerAction action) {
    if (held_.Release(action)) {
        buttons_.Act(action, ActionEdge::Release);
    }
}

}  // namespace brine
