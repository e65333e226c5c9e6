// The one thing of the face the system draws: its letters. Each window gives the face a painter
// over its system's own text rendering, so the captions keep the letters the player's system
// draws, while the core composes everything else.
#pragma once

#include <string_view>

#include "face/FormControls.h"
#include "face/FormLayout.h"
#include "face/PixelPicture.h"

namespace brine {

struct TextSize {
    int width = 0;
    int height = 0;
    bool operator==(const TextSize&) const = default;
};

class TextPainter {
  public:
    virtual ~TextPainter() = default;
    // Draws one line of Windows-1252 text centred in `box` of `target`, in the form's font at
    // `pixelHeight` and in `colour`, over what `target` shows there; nothing outside the box.
    virtual void DrawCentred(PixelPicture& target, PixelRect box, std::string_view text,
                             int pixelHeight, Colour colour) = 0;
    // The size UTF-8 `text` takes in the notes' font at `pixelHeight`, its lines wrapped at
    // words to fit `wrapWidth` pixels.
    virtual TextSize Measure(std::string_view text, int pixelHeight, int wrapWidth) = 0;
};

}  // namespace brine
