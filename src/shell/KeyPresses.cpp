#include "shell/KeyPresses.h"

namespace brine {

void KeyPresses::Down(PlayerAction action) {
    if (gate_.TakesActions() && held_.Press(action)) {
        buttons_.Press(action);
    }
}

// A release may open an error box, whose message loop brings the next key up here: the key is
// off the held ones before its action runs.
void KeyPresses::Up(PlayerAction action) {
    if (held_.Release(action)) {
        buttons_.Release(action);
    }
}

}  // namespace brine
