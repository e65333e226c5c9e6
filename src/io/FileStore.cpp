/*
 * Words the size refusal; the shift rounds down to whole MiB.
 */
#include "io/FileStore.h"

namespace brine {

std::string TooLargeText(std::int64_t largest) {
    return "larger than " + std::to_string(largest >> 20) + " MiB, the most Brinecount reads";
}

}  // namespace brine
