// The pairing code page's QR encoder, as a script: Debian's node-qrcode-generator (Kazuhiko
// Arase's qrcode.js), for a build whose window has no QR encoder of its own.
#pragma once

#include <string_view>

namespace brine {

std::string_view CodeScript();

}  // namespace brine
