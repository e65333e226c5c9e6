/*
 * Converts between bytes and Unicode under two rules. Windows1252ToUtf16 takes each byte alone,
 * and Utf16ToWindows1252 undoes it exactly. MessageToUtf16 first asks Utf8SequenceAt for a valid
 * sequence at each position and falls back to the single byte, so its result cannot always be
 * turned back: the bytes C3 A9 become one character there, but two under the first rule. Both
 * share Windows1252Character and its table for 0x80 to 0x9F.
 */
#include "text/Windows1252.h"

#include <array>

namespace brine {

namespace {

// 0x80 to 0x9F; below and above, a byte is the character of the same number (Latin-1).
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The length of the valid UTF-8 sequence at `at` (overlong forms, surrogates and values past
// U+10FFFF are not), or 0.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    if (lead < 0x80) {
        // ASCII leaves here, so every length below is at least 2 and a second byte exists to be
        // checked.
        return 1;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
    } else {
        // Continuation bytes cannot lead, C0 and C1 would only start overlong forms, and F5 and up
        // lie past U+10FFFF.
        return 0;
    }
    // A sequence cut off by the end of the text is not valid; this also keeps the reads below
    // inside it.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) {
            return 0;
        }
    }
    // Four leads allow only part of the range for their second byte: E0 80 would be overlong, ED
    // A0 starts the surrogates at U+D800, F0 80 would be overlong, and F4 90 would be U+110000.
    const unsigned char second = byte(at + 1);
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

char16_t Windows1252Character(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : static_cast<char16_t>(byte);
}

}  // namespace

std::u16string MessageToUtf16(std::string_view bytes) {
    std::u16string text;
    // Enough for any input: no sequence gives more UTF-16 units than it has bytes.
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = Utf8SequenceAt(bytes, at);
        // Only one byte is consumed, so a valid sequence right after it is still found. E9
        // followed by a blank shows as é, and the blank is read on its own.
        if (length == 0) {
            text.push_back(Windows1252Character(static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        const auto byte = [&](std::size_t i) {
            return static_cast<char32_t>(static_cast<unsigned char>(bytes[at + i]));
        };
        char32_t code = 0;
        switch (length) {
            case 1:
                code = byte(0);
                break;
            case 2:
                // C3 A9 gives (3 << 6) | 0x29 = 0xE9, é.
                code = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
                break;
            case 3:
                code = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
                break;
            default:
                code = ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) |
                       ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
        }
        // Beyond 16 bits a character needs a surrogate pair: U+1F600 less 0x10000 is 0xF600, which
        // gives D83D and DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            text.push_back(static_cast<char16_t>(code));
        }
        at += length;
    }
    return text;
}

std::u16string Windows1252ToUtf16(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        text.push_back(Windows1252Character(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    // Three bytes are the most needed, as the table holds no surrogates. The byte 0x80 is U+20AC
    // here and comes out as E2 82 AC.
    for (const char16_t c : Windows1252ToUtf16(bytes)) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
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
        // U+0080 to U+009F are left out on purpose: only those in the table have a byte. U+0081 is
        // found at index 1 and gives 0x81, while U+0080 is not found, as byte 0x80 is the euro
        // sign.
        if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
            bytes.push_back(static_cast<char>(character));
            continue;
        }
        std::size_t i = 0;
        while (i < kHighControls.size() && kHighControls[i] != character) {
            ++i;
        }
        if (i == kHighControls.size()) {
            // One character without a byte fails the whole text; nothing is replaced or dropped.
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(0x80 + i));
    }
    return bytes;
}

}  // namespace brine
