// The ranges a figure read back from a file must lie in: those the tally's own figures keep,
// so that the arithmetic, the gauges and the readouts can show every one of them. A figure
// outside them was not written by this program, and is refused where it is read.
#pragma once

#include <cstdint>

#include "model/Extended.h"

namespace brine {

// A damage: finite and at most 2^53 from 0. The damages a battle reaches stay far below it
// (a maximum is a 32-bit integer), and a percent of it still fits 64 bits.
inline constexpr Extended kLargestDamage = 9007199254740992.0L;
// A maximum or a ball damage: a whole number of 32 bits, as the vessel table's integers are
// (-2^31 among them).
inline constexpr Extended kLargestVesselFigure = 2147483648.0L;
// A count of events, hits, rocks or rams: a click every 10 ms for a whole day.
inline constexpr std::int64_t kLargestCount = 10'000'000;
// A time: from 1970 to the end of the year 9999, in milliseconds.
inline constexpr std::int64_t kLatestTimeMs = 253402300799999;

bool IsShowableDamage(Extended damage);
bool IsVesselFigure(Extended figure);
bool IsCount(std::int64_t count);
bool IsTime(std::int64_t ms);

}  // namespace brine
