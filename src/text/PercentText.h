// Text with bytes written as %XX (two hexadecimal digits), read back: the forms of a web page's
// requests, and names kept where some characters would break a line or a field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brine {

// None for a % not followed by two hexadecimal digits. `plusIsBlank`: a + stands for a blank,
// as in a form's body.
std::optional<std::string> FromPercentText(std::string_view text, bool plusIsBlank);

}  // namespace brine
