// The own damage as the data file holds it: millionths, as a whole decimal number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "battle/Extended.h"

namespace brine {

// damage × 1000000, rounded half to even, as a 64-bit integer.
std::int64_t StoredDamageUnits(Extended damage);

// The decimal text of StoredDamageUnits: 12.5 gives "12500000", 0 gives "0".
std::string StoredDamageText(Extended damage);

// The integer a damage line holds, read by the integer text conversion. Empty when the line
// is unreadable. Any 64-bit value is taken, so a damage above 2147.483647 that the tool
// itself wrote reads back as written.
std::optional<std::int64_t> ReadStoredDamageUnits(std::string_view line);

// ReadStoredDamageUnits ÷ 1000000 in extended.
std::optional<Extended> ReadStoredDamage(std::string_view line);

}  // namespace brine
