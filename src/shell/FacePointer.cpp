/*
 * Turns mouse points into button presses on the face. Down keeps the action under the point in
 * held_ only if ActionButtons accepts the press; Up or Cancel then ends that same action without
 * looking at the point again.
 */
#include "shell/FacePointer.h"

#include <utility>

namespace brine {

std::optional<PlayerAction> FacePointer::ButtonAt(int x, int y) const {
    const std::optional<PictureId> picture = face_.PictureAt(x, y);
    return picture ? ActionOfButton(*picture) : std::nullopt;
}

std::string FacePointer::HintAt(int x, int y) const {
    const std::optional<PictureId> picture = face_.PictureAt(x, y);
    if (!picture || !ActionOfButton(*picture)) {
        return {};
    }
    return std::string(face_.PictureOf(*picture).spec->text);
}

void FacePointer::Down(int x, int y, bool twice) {
    if (held_) {
        return;  // one button at a time, as one mouse holds one
    }
    if (const std::optional<PlayerAction> action = ButtonAt(x, y)) {
        if (buttons_.Act(*action, ActionEdge::Press)) {
            held_ = action;
        }
    } else if (twice && face_.OverCaption(LabelId::Label4, x, y)) {
        reread_();
    }
}

void FacePointer::Up() {
    // held_ is emptied before Act runs, so a Cancel that arrives while the action is still running
    // finds nothing to end a second time.
    if (const std::optional<PlayerAction> action = std::exchange(held_, std::nullopt)) {
        buttons_.Act(*action, ActionEdge::Release);
    }
}

void FacePointer::Cancel() {
    if (const std::optional<PlayerAction> action = std::exchange(held_, std::nullopt)) {
        buttons_.Act(*action, ActionEdge::Cancel);
    }
}

}  // namespace brine
