// Where the face's pictures come from: the pictures built into the program, by their names in
// the form's table, and pictures decoded from a file's bytes. Each platform decodes with its
// own library; the face does everything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "face/PixelPicture.h"

namespace brine {

// A picture file holds a portrait, which shows 33 × 35 of its pixels: one larger than this is
// refused before it is decoded, so a small file cannot claim much memory.
inline constexpr std::int64_t kLargestPictureSide = 4096;

constexpr bool PictureSizeTaken(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide;
}

class PictureSource {
  public:
    virtual ~PictureSource() = default;

    // None when the program holds no picture of that name.
    virtual std::optional<PixelPicture> BuiltIn(std::string_view name) const = 0;
    // None when the bytes hold no picture this platform reads, or one PictureSizeTaken refuses.
    virtual std::optional<PixelPicture> Decode(std::string_view bytes) const = 0;
};

}  // namespace brine
