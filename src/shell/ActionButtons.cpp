#include "shell/ActionButtons.h"

namespace brine {

void ActionButtons::Press(PlayerAction action) {
    if (const std::optional<PictureId> button = InfoOf(action).button) {
        form_.SetPictureVisible(*button, false);
        form_.Present();
    }
}

// The two mode buttons change their pictures in their action and show themselves then.
void ActionButtons::Release(PlayerAction action) {
    const std::optional<PictureId> button = InfoOf(action).button;
    if (button && *button != PictureId::Image4 && *button != PictureId::Image5) {
        form_.SetPictureVisible(*button, true);
    }
    gate_.Run([this, action] { (tally_.*InfoOf(action).handler)(); });
}

// The window shows the pressed look as it repaints after the press.
void ActionButtons::PressPicture(PictureId picture) {
    if (ActionOfButton(picture)) {
        form_.SetPictureVisible(picture, false);
    }
}

void ActionButtons::ReleasePicture(PictureId picture) {
    if (const std::optional<PlayerAction> action = ActionOfButton(picture)) {
        Release(*action);
    }
}

}  // namespace brine
