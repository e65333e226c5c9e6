/*
 * Puts the program's name before each line of a message and writes them all in one call; an empty
 * text still gives one line with the name alone.
 */
#include "io/Warn.h"

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "io/WideText.h"
#endif

namespace brine {

void Warn(std::string_view text) {
    std::string lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines += "brinecount: " + std::string(text.substr(start, end - start)) + "\n";
        start = end + 1;
    }
    std::fputs(lines.c_str(), stderr);
    std::fflush(stderr);
#ifdef _WIN32
    ::OutputDebugStringW(WidePath(lines).c_str());
#endif
}

}  // namespace brine
