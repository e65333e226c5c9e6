// The integer text conversion used for vessel numbers, vessel figures and the stored damage.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brine {

// Accepts optional leading blanks, one sign, then decimal digits, or hexadecimal digits after
// "$", "x" or "0x". Nothing else may follow, not even a blank. Empty when the text does not
// parse or its value lies outside [low, high].
std::optional<std::int64_t> ParseIntegerText(std::string_view text, std::int64_t low,
                                             std::int64_t high);

// The 32-bit form; fails with "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

}  // namespace brine
