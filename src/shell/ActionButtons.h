// The one way in for the player's actions, whatever reaches them: the mouse on a picture
// button, a hotkey, the command route and assistive technology. An action's button takes its
// pressed look while the action is pressed and shows again when it is released, and the release
// runs the action. While an error box is open neither a press nor a release takes: a key held
// before the box opened comes up and runs nothing.
#pragma once

#include <functional>

#include "action/PlayerAction.h"
#include "battle/Tally.h"
#include "face/FormControls.h"
#include "shell/ActionGate.h"

namespace brine {

// A press, its release, and a press given up without its action (the pointer's capture lost,
// the keys let go for the binding dialog): the button shows again and nothing runs.
enum class ActionEdge { Press, Release, Cancel };

class ActionButtons {
  public:
    // `shellAction` runs the actions the tally has no handler for.
    using ShellAction = std::function<void(PlayerAction action)>;
    ActionButtons(Tally& tally, FormControls& form, ActionGate& gate, ShellAction shellAction)
        : tally_(tally), form_(form), gate_(gate), shellAction_(std::move(shellAction)) {}

    // False when the gate turned the edge away; a release it turns away still shows the button
    // again.
    bool Act(PlayerAction action, ActionEdge edge);

  private:
    Tally& tally_;
    FormControls& form_;
    ActionGate& gate_;
    ShellAction shellAction_;
};

}  // namespace brine
