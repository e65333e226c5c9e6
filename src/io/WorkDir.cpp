#include "io/WorkDir.h"

#ifdef _WIN32
#include <direct.h>
#include <stdlib.h>
#include <windows.h>

#include "io/WideText.h"
#else
#include <unistd.h>

#include <climits>
#endif

namespace brine {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == kPathSeparator;
}

}  // namespace

#ifdef _WIN32
// From the wide call, so a folder name in any script arrives whole, as UTF-8.
std::string CurrentWorkDir() {
    wchar_t* buffer = ::_wgetcwd(nullptr, 0);
    if (buffer == nullptr) {
        return "C:\\";
    }
    std::string dir = Utf8(buffer);
    std::free(buffer);
    // "C:\" keeps its separator; "C:\games\" loses it.
    while (dir.size() > 3 && IsSeparator(dir.back())) {
        dir.pop_back();
    }
    return dir;
}
#else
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
#endif

std::string PathIn(const std::string& workDir, const std::string& name) {
    if (!workDir.empty() && IsSeparator(workDir.back())) {
        return workDir + name;
    }
    return workDir + kPathSeparator + name;
}

}  // namespace brine
