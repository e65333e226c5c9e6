// Bytes as two lower-case hexadecimal digits each, and back: any bytes in a text of their own
// that holds no blank and no line break.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brine {

std::string HexText(std::string_view bytes);
// None for an odd length or a character that is no hexadecimal digit.
std::optional<std::string> FromHexText(std::string_view hex);

}  // namespace brine
