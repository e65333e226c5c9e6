// Pictures from their file bytes (PNG, BMP, JPEG, GIF) through GDI+.
#pragma once

#include <optional>
#include <string_view>

#include "face/PixelPicture.h"

namespace brine {

class PictureDecoder {
  public:
    // GDI+ runs while an instance lives; one is made at start-up.
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // None when the bytes hold no picture GDI+ reads.
    static std::optional<PixelPicture> Decode(std::string_view bytes);

  private:
    unsigned long long token_ = 0;
};

}  // namespace brine
