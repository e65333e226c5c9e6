/*
 * Copies and draws pictures pixel by pixel. CopyFrom stretches one rectangle onto another and
 * replaces the target's pixels, while DrawOnto keeps the picture's size, crops it to a box and
 * blends it by its alpha.
 */
#include "face/PixelPicture.h"

#include <algorithm>

namespace brine {

void PixelPicture::CopyFrom(PixelRect to, const PixelPicture& source, PixelRect from) {
    // Also keeps the scaling below from dividing by zero.
    if (to.Width() <= 0 || to.Height() <= 0 || from.Width() <= 0 || from.Height() <= 0) {
        return;
    }
    for (int y = std::max(0, to.top); y < std::min(height, to.bottom); ++y) {
        // Measured from to.top, not from the clipped start, so a target cut off at the edge still
        // gets the right rows. From 35 rows onto 70, row 69 takes source row 34.
        const int sy = from.top + (y - to.top) * from.Height() / to.Height();
        for (int x = std::max(0, to.left); x < std::min(width, to.right); ++x) {
            const int sx = from.left + (x - to.left) * from.Width() / to.Width();
            // Where the source has no pixel, the target keeps its own.
            if (sx >= 0 && sy >= 0 && sx < source.width && sy < source.height) {
                pixels[static_cast<std::size_t>(y * width + x)] = source.At(sx, sy);
            }
        }
    }
}

void PixelPicture::DrawOnto(PixelPicture& target, int left, int top, int boxWidth,
                            int boxHeight) const {
    DrawOnto(target, left, top, boxWidth, boxHeight, PixelRect{0, 0, target.width, target.height});
}

void PixelPicture::DrawOnto(PixelPicture& target, int left, int top, int boxWidth, int boxHeight,
                            PixelRect clip) const {
    // The least of four limits: a picture 40 wide in a box 33 wide at left 4 ends before column
    // 37.
    const int right = std::min({left + boxWidth, left + width, target.width, clip.right});
    const int bottom = std::min({top + boxHeight, top + height, target.height, clip.bottom});
    for (int y = std::max({0, top, clip.top}); y < bottom; ++y) {
        for (int x = std::max({0, left, clip.left}); x < right; ++x) {
            const std::uint32_t source = At(x - left, y - top);
            const std::uint32_t alpha = source >> 24;
            std::uint32_t& dest = target.pixels[static_cast<std::size_t>(y * target.width + x)];
            if (alpha == 255) {
                dest = source;
            } else if (alpha != 0) {
                // Premultiplied "source over": each channel = source + dest × (1 − alpha).
                std::uint32_t result = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    const std::uint32_t s = (source >> shift) & 0xff;
                    const std::uint32_t d = (dest >> shift) & 0xff;
                    // Adding 127 rounds to the nearest. With alpha 128, s 64 and d 100 this gives
                    // 64 + 50 = 114; the limit of 255 keeps a channel from spilling into the next.
                    result |= std::min<std::uint32_t>(255, s + (d * (255 - alpha) + 127) / 255)
                              << shift;
                }
                dest = result;
            }
        }
    }
}

}  // namespace brine
