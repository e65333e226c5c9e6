// The working folder and the paths of the files in it.
#pragma once

#include <string>

namespace brine {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// A '/' ends a folder's name on every system, a '\\' on Windows too.
constexpr bool IsPathSeparator(char c) {
    return c == '/' || c == kPathSeparator;
}

// The absolute current directory, without a trailing separator except for the root itself.
std::string CurrentWorkDir();

// WorkDir + separator + name; after a separator (the root) no second one is added.
std::string PathIn(const std::string& workDir, const std::string& name);

}  // namespace brine
