/*
 * Decodes %XX in a single pass through FromHexText, so a decoded byte is not looked at again:
 * "%2541" gives "%41".
 */
#include "text/PercentText.h"

#include "text/HexText.h"

namespace brine {

std::optional<std::string> FromPercentText(std::string_view text, bool plusIsBlank) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // Both digits must lie inside the text; substr alone would hand over a shorter piece
            // at the end.
            const std::optional<std::string> byte =
                i + 2 < text.size() ? FromHexText(text.substr(i + 1, 2)) : std::nullopt;
            if (!byte) {
                return std::nullopt;
            }
            out += *byte;
            // Skips the two digits; the loop's own step passes the %.
            i += 2;
        } else {
            out += plusIsBlank && c == '+' ? ' ' : c;
        }
    }
    return out;
}

}  // namespace brine
