// What a window is to the face it shows: a screen that copies parts of the core's picture, two
// native lists that follow the face's, and a clipboard. The window draws nothing of its own.
#pragma once

#include <string>

#include "face/FaceView.h"
#include "face/FormControls.h"

namespace brine {

class FaceScreen {
  public:
    virtual ~FaceScreen() = default;
    // That part of the picture, in the window's pixels (at its zoom), changed: the window copies
    // it to the screen at its next paint.
    virtual void Invalidate(PixelRect area) = 0;
    // Copies what was invalidated to the screen now, before a step that may take long.
    virtual void PaintNow() = 0;
    // A list changed as `edit` says; the window's list follows the face's.
    virtual void ListChanged(ListId list, ListEdit edit) = 0;
    // Puts a text where the player can paste it (the clipboard); nothing where there is none.
    virtual void OfferText(const std::string& text) = 0;
};

}  // namespace brine
