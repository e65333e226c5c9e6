// Where the face's pictures come from: the pictures built into the program, by their names in
// the form's table, and pictures decoded from a file's bytes. Each platform decodes with its
// own library; the face does everything else.
#pragma once

#include <optional>
#include <string_view>

#include "face/PixelPicture.h"

namespace brine {

class PictureSource {
  public:
    virtual ~PictureSource() = default;

    // None when the program holds no picture of that name.
    virtual std::optional<PixelPicture> BuiltIn(std::string_view name) const = 0;
    // None when the bytes hold no picture this platform reads.
    virtual std::optional<PixelPicture> Decode(std::string_view bytes) const = 0;
};

}  // namespace brine
