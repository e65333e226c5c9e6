/*
 * Gives the current folder without trailing slashes, keeping a lone "/", which also stands in when
 * getcwd fails.
 */
#include <unistd.h>

#include <climits>

#include "io/WorkDir.h"

namespace brine {

std::string CurrentWorkDir() {
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr) {
        return "/";
    }
    std::string dir = buffer;
    while (dir.size() > 1 && dir.back() == '/') {
        dir.pop_back();
    }
    return dir;
}

}  // namespace brine
