// The player's actions run by name, as the form's buttons show them: an action's button takes
// its pressed look while the action is pressed and shows again when it is released, and the
// release runs the action. The mouse reaches them through the press convention of the picture
// buttons; keys and the command route name the action.
#pragma once

#include "battle/Tally.h"
#include "command/PlayerAction.h"
#include "face/FormControls.h"
#include "shell/ActionGate.h"

namespace brine {

class ActionButtons {
  public:
    ActionButtons(Tally& tally, FormControls& form, ActionGate& gate)
        : tally_(tally), form_(form), gate_(gate) {}

    // The pressed look, shown at once; an action without a button (the re-read) shows nothing.
    void Press(PlayerAction action);
    // The button shown again and the action run.
    void Release(PlayerAction action);

    // A left press and release on a picture; pictures that are no button do nothing.
    void PressPicture(PictureId picture);
    void ReleasePicture(PictureId picture);

  private:
    Tally& tally_;
    FormControls& form_;
    ActionGate& gate_;
};

}  // namespace brine
