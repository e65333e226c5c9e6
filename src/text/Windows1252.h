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

// A message or a path as shown, the one rule of every window: the tool's own texts and the
// system's paths are UTF-8, a name read from a file (a vessel in Config.txt) is Windows-1252.
// Each valid UTF-8 character is taken as such, and any other byte as its Windows-1252
// character, so a message holding both shows each as it is meant.
std::u16string MessageToUtf16(std::string_view bytes);

}  // namespace brine
