// A picture as 32-bit premultiplied BGRA pixels, top row first: what the window composes its
// face from.
#pragma once

#include <cstdint>
#include <vector>

#include "face/FormControls.h"

namespace brine {

struct PixelPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

    // Replaces the `to` part by the `from` part of `source`, stretched pixel for pixel when the
    // two differ in size; parts outside either picture are left out.
    void CopyFrom(PixelRect to, const PixelPicture& source, PixelRect from);

    // Draws this picture with its top-left corner at (left, top) of `target`, cut to the
    // `width` × `height` box there, over what `target` shows.
    void DrawOnto(PixelPicture& target, int left, int top, int width, int height) const;
    // The same, only where `target` lies within `clip`.
    void DrawOnto(PixelPicture& target, int left, int top, int width, int height,
                  PixelRect clip) const;
};

}  // namespace brine
