/*
 * Converts between Windows-1252 bytes, UTF-16 and UTF-8. One table covers 0x80 to 0x9F in both
 * directions: indexed by byte on the way out, searched by character on the way back, so a changed
 * entry alters both alike. The UTF-8 is built from the UTF-16 result.
 */
#include "io/Windows1252.h"

#include <array>

namespace brine {

namespace {

// 0x80 to 0x9F; below and above, a byte is the character of the same number (Latin-1).
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::u16string Windows1252ToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80]
                                                    : static_cast<char16_t>(byte));
    }
    return text;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char16_t c : Windows1252ToUtf16(bytes)) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Three bytes are the most needed, since the table holds no surrogates: 0x20AC becomes
            // E2 82 AC.
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

std::optional<std::string> Utf16ToWindows1252(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t character : text) {
        // 0x80 to 0x9F must go through the table: U+0080 has no byte, while U+0081 is found at
        // index 1 and gives 0x81.
        if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
            bytes.push_back(static_cast<char>(character));
            continue;
        }
        std::size_t i = 0;
        while (i < kHighControls.size() && kHighControls[i] != character) {
            ++i;
        }
        if (i == kHighControls.size()) {
            // One character without a byte rejects the whole text; the bytes gathered so far are
            // dropped.
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(0x80 + i));
    }
    return bytes;
}

}  // namespace brine
