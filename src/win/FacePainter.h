// The face of the Windows window at ×1, drawn into a picture from what the core's face holds:
// the pictures in the order of the form's table, the overflow bars and the captions. It needs
// no window, so what it draws is checked pixel by pixel.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "face/Face.h"
#include "face/FormLayout.h"
#include "face/PixelPicture.h"

namespace brine {

class FacePainter {
  public:
    FacePainter();
    ~FacePainter();
    FacePainter(const FacePainter&) = delete;
    FacePainter& operator=(const FacePainter&) = delete;

    // The whole face, control by control in the order they were made.
    void Paint(const Face& face, PixelPicture& picture) const;

  private:
    std::array<HFONT, 4> fonts_{};  // each label's, at its pixel height

    void PaintLabel(const ControlSpec& c, const std::string& text, HFONT font,
                    PixelPicture& face) const;
};

// The header of a 32-bit picture of that size with its top row first, as the face is drawn.
BITMAPINFOHEADER TopDownBitmapHeader(int width, int height);

// An opaque pixel of a colour, as the face holds it.
std::uint32_t OpaquePixel(Colour c);

}  // namespace brine
