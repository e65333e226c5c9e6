// A QR code as lines of text for a terminal: two rows of modules to a line in half blocks, light
// modules as the white foreground on a black background (set by colour, whatever the
// terminal's own), within the quiet zone of four modules.
#pragma once

#include <string>

#include "io/QrCode.h"

namespace brine {

std::string QrText(const QrModules& modules);

}  // namespace brine
