// The own damage as the data file holds it: millionths, as a whole decimal number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/Extended.h"

namespace brine {

// damage × 1000000, rounded half to even, as a 64-bit integer.
std::int64_t StoredDamageUnits(Extended damage);

// The decimal text of StoredDamageUnits: 12.5 gives "12500000", 0 gives "0".
std::string StoredDamageText(Extended damage);

// The largest stored value taken, either sign: 2^62 millionths, about 4.6 million million
// cannon balls. Beyond it the figures a damage feeds (its own stored text after the next event
// among them) would no longer fit 64 bits.
inline constexpr std::int64_t kLargestStoredUnits = std::int64_t{1} << 62;

// The integer a damage line holds, read by the integer text conversion. Empty when the line
// is unreadable or its value lies beyond kLargestStoredUnits. A damage above 2147.483647 that
// the tool itself wrote reads back as written.
std::optional<std::int64_t> ReadStoredDamageUnits(std::string_view line);

// ReadStoredDamageUnits ÷ 1000000 in extended.
std::optional<Extended> ReadStoredDamage(std::string_view line);

}  // namespace brine
