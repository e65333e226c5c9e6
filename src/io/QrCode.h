// A text as a QR code's modules, from the system's QR encoder: Project Nayuki's qrcodegen
// (Debian's libqrcodegencpp) where the build has it; none where it has none, or for a text too
// long for any code.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace brine {

struct QrModules {
    int size = 0;            // modules a side
    std::vector<bool> dark;  // row by row, top first
};

std::optional<QrModules> EncodeQr(std::string_view text);

}  // namespace brine
