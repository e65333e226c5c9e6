// The face of the Windows window at ×1, drawn into a picture from what its controls hold: the
// pictures in the order of the form's table, the overflow bars and the captions. It needs no
// window, so what it draws is checked pixel by pixel.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "face/FormLayout.h"
#include "face/PixelPicture.h"

namespace brine {

// What the controls of the face hold now.
struct FaceControls {
    struct Picture {
        const ControlSpec* spec = nullptr;
        PixelPicture picture;
        bool visible = true;  // the control itself
        bool shown = true;    // its picture (a pressed button hides it)
    };
    struct Label {
        const ControlSpec* spec = nullptr;
        std::string text;  // bytes, shown as Windows-1252 characters
    };
    struct Shape {
        PixelRect area;
        Colour colour;
    };
    std::array<Picture, 23> pictures{};
    std::array<Label, 4> labels{};
    std::array<Shape, 2> shapes{};

    // Every control as the form's table makes it, with the built-in pictures it names.
    FaceControls();

    const Picture& PictureOf(PictureId id) const { return pictures[static_cast<std::size_t>(id)]; }

    // Each change gives back the part of the face it changed, to be drawn again.
    PixelRect SetCaption(LabelId label, const std::string& text);
    PixelRect SetShown(PictureId id, bool shown);
    PixelRect SetPicture(PictureId id, PixelPicture picture);
    PixelRect Copy(PictureId target, PixelRect to, PictureId source, PixelRect from);
    // The part the bar covered before and the part it covers now.
    std::array<PixelRect, 2> SetShape(ShapeId shape, int height, int top);
};

class FacePainter {
  public:
    FacePainter();
    ~FacePainter();
    FacePainter(const FacePainter&) = delete;
    FacePainter& operator=(const FacePainter&) = delete;

    // The whole face, control by control in the order they were made.
    void Paint(const FaceControls& controls, PixelPicture& face) const;

  private:
    std::array<HFONT, 4> fonts_{};  // each label's, at its pixel height

    void PaintLabel(const FaceControls::Label& label, HFONT font, PixelPicture& face) const;
};

// A picture built into the program (a PNG resource) by its name in the form's table.
std::optional<PixelPicture> BuiltInPicture(std::string_view name);

// The header of a 32-bit picture of that size with its top row first, as the face is drawn.
BITMAPINFOHEADER TopDownBitmapHeader(int width, int height);

// An opaque pixel of a colour, as the face holds it.
std::uint32_t OpaquePixel(Colour c);

}  // namespace brine
