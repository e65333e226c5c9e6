#include "io/WorkDir.h"

#include <unistd.h>

#include <climits>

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

std::string PathIn(const std::string& workDir, const std::string& name) {
    if (!workDir.empty() && workDir.back() == '/') {
        return workDir + name;
    }
    return workDir + "/" + name;
}

}  // namespace brine
