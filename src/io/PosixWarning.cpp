/*
 * Writes warning lines to standard error and flushes them at once.
 */
#include <cstdio>

#include "io/Warn.h"

namespace brine {

void WriteWarning(const std::string& lines) {
    std::fputs(lines.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace brine
