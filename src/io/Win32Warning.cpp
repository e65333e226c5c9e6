#include <windows.h>

#include <cstdio>

#include "io/Warn.h"
#include "text/WideText.h"

namespace brine {

// Standard error, and the debugger's output, which a program started from a shortcut has.
void WriteWarning(const std::string& lines) {
    std::fputs(lines.c_str(), stderr);
    std::fflush(stderr);
    ::OutputDebugStringW(WidePath(lines).c_str());
}

}  // namespace brine
