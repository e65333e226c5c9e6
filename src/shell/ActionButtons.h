// The one way in for the player's actions, whatever reaches them: the mouse on a picture
// button, a hotkey, the command route, the live feed, the menu and assistive technology. An
// action's button takes its pressed look while the action is pressed and shows again when it is
// released, and the release runs the action. While an error box is open neither a press nor a
// release takes: a key held before the box opened comes up and runs nothing. An action the
// shell refuses (a lock with no way back) changes nothing, and its reason is told the same way
// wherever it came from.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "action/PlayerAction.h"
#include "battle/Tally.h"
#include "face/FormControls.h"
#include "shell/ActionGate.h"

namespace brine {

// A press, its release, and a press given up without its action (the pointer's capture lost,
// the keys let go for the binding dialog): the button shows again and nothing runs.
enum class ActionEdge { Press, Release, Cancel };

struct ActionResult {
    enum class Outcome { Done, TurnedAway, Refused };
    Outcome outcome = Outcome::Done;
    std::string refusal;  // why, when refused
    static ActionResult TurnedAway() { return {Outcome::TurnedAway, {}}; }
    explicit operator bool() const { return outcome != Outcome::TurnedAway; }
};

class ActionButtons {
  public:
    // `shellAction` runs the actions that are the shell's (the lock and the unlock): none when
    // it ran, else why it was refused. `refused` is told each refusal, to show it.
    using ShellAction = std::function<std::optional<std::string>(PlayerAction action)>;
    using Refused = std::function<void(const std::string& why)>;
    ActionButtons(Tally& tally, FormControls& form, ActionGate& gate, ShellAction shellAction,
                  Refused refused)
        : tally_(tally),
          form_(form),
          gate_(gate),
          shellAction_(std::move(shellAction)),
          refused_(std::move(refused)) {}

    // Turned away (false) when the gate was closed; a release it turns away still shows the
    // button again.
    ActionResult Act(PlayerAction action, ActionEdge edge);
    // A press and its release at once, as the menu gives an action.
    ActionResult ActOnce(PlayerAction action);

  private:
    Tally& tally_;
    FormControls& form_;
    ActionGate& gate_;
    ShellAction shellAction_;
    Refused refused_;

    // What the release runs: the tally's handler, or the shell's action.
    std::optional<std::string> Run(PlayerAction action);
};

}  // namespace brine
