#include "shell/ActionButtons.h"

namespace brine {

// The two mode buttons change their pictures in their action and show themselves then.
bool ActionButtons::Act(PlayerAction action, ActionEdge edge) {
    const PlayerActionInfo& info = InfoOf(action);
    if (edge == ActionEdge::Press) {
        if (!gate_.TakesActions()) {
            return false;
        }
        if (info.button) {
            form_.SetPictureVisible(*info.button, false);
            form_.Present();
        }
        return true;
    }
    if (edge == ActionEdge::Cancel || !gate_.TakesActions()) {
        if (info.button) {
            form_.SetPictureVisible(*info.button, true);
        }
        return false;
    }
    if (info.button && *info.button != PictureId::Image4 && *info.button != PictureId::Image5) {
        form_.SetPictureVisible(*info.button, true);
    }
    if (info.handler == nullptr) {
        gate_.Run([this, action] { shellAction_(action); });
    } else {
        gate_.Run([this, &info] { (tally_.*info.handler)(); });
    }
    return true;
}

}  // namespace brine
