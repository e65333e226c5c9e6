// The face's pictures on Linux: those built into the program as Qt resources (:/art/NAME.png),
// and picture files, both decoded by QImage.
#pragma once

#include <QImage>

#include "face/PictureSource.h"

namespace brine {

class QtPictures : public PictureSource {
  public:
    std::optional<PixelPicture> BuiltIn(std::string_view name) const override;
    std::optional<PixelPicture> Decode(std::string_view bytes) const override;
};

// One of the pictures built into the program (:/art/NAME.png), null when there is none.
QImage BuiltInImage(std::string_view name);

// A picture of the face as a QImage that shares its pixels: valid while the picture is unchanged.
QImage ImageOf(const PixelPicture& picture);

}  // namespace brine
