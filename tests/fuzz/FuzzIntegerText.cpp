// The integer text conversion never crashes, and what it accepts lies in range and, for plain
// decimals, agrees with the C library.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/IntegerText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = brine::ParseIntegerText(text, INT32_MIN, INT32_MAX);
    if (value && (*value < INT32_MIN || *value > INT32_MAX)) {
        std::abort();
    }
    bool plainDecimal = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (plainDecimal && text.size() < 30) {
        errno = 0;
        const long long reference = std::strtoll(text.c_str(), nullptr, 10);
        const bool inRange = errno == 0 && reference <= INT32_MAX;
        if (inRange != value.has_value() || (value && *value != reference)) {
            std::abort();
        }
    }
    return 0;
}
