// Windows only: the core's 8-bit texts and the system's wide (UTF-16) ones.
#pragma once

#include <string>
#include <string_view>

namespace brine {

// A path for the wide file API. Paths are UTF-8 inside the core, but a name read from a file
// (a portrait's name in Config.txt) is Windows-1252: a byte that does not start valid UTF-8 is
// taken as its Windows-1252 character, so both kinds reach the same file they would in
// Windows itself.
std::wstring WidePath(std::string_view path);

// The same path in the form the file API takes beyond 260 characters ("\\?\C:\...",
// "\\?\UNC\server\share\..."), with '/' as '\' and "." and ".." taken out, as that form
// is not normalised by the system. A relative path is given as WidePath gives it.
std::wstring LongPath(std::string_view path);

// A message or a title as every window shows it (MessageToUtf16).
std::wstring WideMessage(std::string_view text);
// A name's or a caption's bytes as every window shows them: each its Windows-1252 character,
// so that the bytes come back exactly.
std::wstring WideOf1252(std::string_view bytes);

// UTF-8 of a wide text.
std::string Utf8(std::wstring_view text);

// The system's message for an error code, without its final full stop and line break.
std::string SystemMessage(unsigned long code);

}  // namespace brine
