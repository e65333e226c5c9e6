// What draws the face: told of each part that changed, so it redraws only that, and asked to
// put what the face holds on the screen at once, or a text where the player can paste it.
#pragma once

#include <string>

#include "face/FormControls.h"

namespace brine {

enum class FacePart { Picture, Caption, Bar, List, LockMark };

// How a list changed: what its mirror in the window does to follow.
enum class ListEdit { Cleared, Appended, Chosen };

struct FaceChange {
    FacePart part;
    int id;                            // the PictureId, LabelId, ShapeId or ListId, by part
    PixelRect area;                    // the part of the face to draw again, in face pixels
    ListEdit edit = ListEdit::Chosen;  // lists only
};

class FaceView {
  public:
    virtual ~FaceView() = default;

    virtual void Changed(const FaceChange& change) = 0;
    // Draws what changed now, before a step that may take long, such as a save.
    virtual void Present() = 0;
    // Puts a text where the player can paste it (the clipboard); nothing where there is none.
    virtual void OfferText(const std::string& text) = 0;
};

}  // namespace brine
