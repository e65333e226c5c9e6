/*
 * Folds each byte into a 64-bit hash, then writes that as fixed-width hexadecimal.
 */
#include "io/Fingerprint.h"

#include <cstdint>

namespace brine {

std::string Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        // Without the cast, a negative char would sign-extend into the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    constexpr char kDigits[] = "0123456789abcdef";
    std::string key(16, '0');
    for (int i = 15; i >= 0; --i) {
        key[static_cast<std::size_t>(i)] = kDigits[hash & 0xf];
        hash >>= 4;
    }
    return key;
}

}  // namespace brine
