// The face's letters on Linux: Qt's own text drawing, into the core's picture, in the form's
// font (a sans face metric-compatible with Arial) at each caption's pixel height.
#pragma once

#include "face/TextPainter.h"

namespace brine {

class QtTextPainter : public TextPainter {
  public:
    void DrawCentred(PixelPicture& target, PixelRect box, std::string_view text, int pixelHeight,
                     Colour colour) override;
    TextSize Measure(std::string_view text, int pixelHeight, int wrapWidth) override;
};

}  // namespace brine
