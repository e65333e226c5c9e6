#include "io/QrCode.h"

namespace brine {

// No QR encoder is built for this system: the window shows the address written out instead.
std::optional<QrModules> EncodeQr(std::string_view) {
    return std::nullopt;
}

}  // namespace brine
