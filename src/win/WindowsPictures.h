// The face's pictures on Windows: those built into the program as PNG resources, and picture
// files, both decoded by GDI+ (a PictureDecoder must live while they are asked for).
#pragma once

#include "face/PictureSource.h"

namespace brine {

class WindowsPictures : public PictureSource {
  public:
    std::optional<PixelPicture> BuiltIn(std::string_view name) const override;
    std::optional<PixelPicture> Decode(std::string_view bytes) const override;
};

}  // namespace brine
