// The working folder and the paths of the files in it.
#pragma once

#include <string>

namespace brine {

// The absolute current directory, without a trailing "/" except for the root itself.
std::string CurrentWorkDir();

// WorkDir + "/" + name; at the root no second "/" is added.
std::string PathIn(const std::string& workDir, const std::string& name);

}  // namespace brine
