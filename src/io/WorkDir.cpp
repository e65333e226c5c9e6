/*
 * Joins folder and name as text; the empty test guards back(), which needs a character.
 */
#include "io/WorkDir.h"

namespace brine {

std::string PathIn(const std::string& workDir, const std::string& name) {
    if (!workDir.empty() && IsPathSeparator(workDir.back())) {
        return workDir + name;
    }
    return workDir + kPathSeparator + name;
}

}  // namespace brine
