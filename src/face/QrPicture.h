// A QR code as a picture the window shows: dark modules on white, each `scale` pixels a side,
// within the quiet zone of four modules that readers need.
#pragma once

#include "face/PixelPicture.h"
#include "io/QrCode.h"

namespace brine {

PixelPicture QrPicture(const QrModules& modules, int scale);

}  // namespace brine
