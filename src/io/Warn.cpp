/*
 * Puts the prefix before each line of a text and hands them over in one call; empty text gives one
 * bare prefix.
 */
#include "io/Warn.h"

#include <string>

namespace brine {

void Warn(std::string_view text) {
    std::string lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines += "brinecount: " + std::string(text.substr(start, end - start)) + "\n";
        start = end + 1;
    }
    WriteWarning(lines);
}

}  // namespace brine
