#include <qrcodegen/qrcodegen.hpp>

#include <stdexcept>
#include <string>

#include "io/QrCode.h"

namespace brine {

std::optional<QrModules> EncodeQr(std::string_view text) {
    try {
        // Medium correction: a phone's camera still reads it from a screen at an angle.
        const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(
            std::string(text).c_str(), qrcodegen::QrCode::Ecc::MEDIUM);
        QrModules modules;
        modules.size = code.getSize();
        modules.dark.reserve(static_cast<std::size_t>(modules.size * modules.size));
        for (int y = 0; y < modules.size; ++y) {
            for (int x = 0; x < modules.size; ++x) {
                modules.dark.push_back(code.getModule(x, y));
            }
        }
        return modules;
    } catch (const std::length_error&) {
        return std::nullopt;  // too long for the largest code
    }
}

}  // namespace brine
