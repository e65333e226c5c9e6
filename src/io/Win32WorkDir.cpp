#include <direct.h>
#include <stdlib.h>
#include <windows.h>

#include "io/WorkDir.h"
#include "text/WideText.h"

namespace brine {

// From the wide call, so a folder name in any script arrives whole, as UTF-8.
std::string CurrentWorkDir() {
    wchar_t* buffer = ::_wgetcwd(nullptr, 0);
    if (buffer == nullptr) {
        return "C:\\";
    }
    std::string dir = Utf8(buffer);
    std::free(buffer);
    // "C:\" keeps its separator; "C:\games\" loses it.
    while (dir.size() > 3 && IsPathSeparator(dir.back())) {
        dir.pop_back();
    }
    return dir;
}

}  // namespace brine
