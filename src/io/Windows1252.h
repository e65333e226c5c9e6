// Texts are 8-bit strings; on screen each byte is the Windows-1252 character of that byte. The
// five bytes that code page leaves undefined show as the control characters of the same
// number, so every byte has one character and every such character one byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brine {

std::u16string Windows1252ToUtf16(std::string_view bytes);

// The same characters as UTF-8.
std::string Windows1252ToUtf8(std::string_view bytes);

// The bytes of a text made of such characters; none when a character has no byte.
std::optional<std::string> Utf16ToWindows1252(std::u16string_view text);

}  // namespace brine
