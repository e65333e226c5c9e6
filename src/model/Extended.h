// The extended type of every damage figure, and its checked arithmetic.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <cstdint>
#include <limits>

namespace brine {

// 80-bit x87 extended: a 64-bit significand. Every damage, maximum, ball and ram damage is held
// in it and each step rounds to nearest in this precision.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "damage figures need the 80-bit extended type with a 64-bit significand");

// Whether the processor computes with the whole 64-bit significand now. The type alone does
// not ensure it: on x86 the x87 control word sets the precision per thread, and a thread a
// system starts may run at 53 bits, which changes the figures. Checked at start-up.
bool ExtendedPrecisionInEffect();

// The shortest decimal text that reads back as exactly this value ("2", "0.05",
// "0.33333333333333333334"), and the value of such a text; none for anything but a finite
// number. Both ignore the locale.
std::string ExactDecimal(Extended x);
std::optional<Extended> ParseExactDecimal(std::string_view text);
// A plain decimal (a sign, digits, at most one point) at the start of `text`, as nearly every
// damage is written: its value, and in `length` how many characters it took. None where the
// text starts otherwise or holds more than it can read exactly; ParseExactDecimal reads those.
std::optional<Extended> ParsePlainDecimalPrefix(std::string_view text, std::size_t& length);

// The extended values nearest to 0.05 and 0.6.
inline constexpr Extended kRockShare = 0.05L;
inline constexpr Extended kMeleeShare = 0.6L;

// a / b. Division by zero and 0 / 0 are errors, as are results too large to hold.
Extended Divide(Extended a, Extended b);

// a * b, with an overflow an error.
Extended Multiply(Extended a, Extended b);

// Cut toward zero into a 64-bit signed integer; a value outside that range is an error.
std::int64_t Truncate(Extended value);

// Rounded to the nearest integer, halves to the even neighbour, into 64 bits.
std::int64_t RoundHalfEven(Extended value);

// `damage` ÷ `maximum` × 100, each step rounded. A maximum of 0 gives 0: a vessel that can
// take no damage has no percentage to show.
Extended PercentOf(Extended damage, Extended maximum);

// `damage` ÷ (`maximum` × 0.6) × 100, the product taken first; the same rule for 0.
Extended MeleePercentOf(Extended damage, Extended maximum);

}  // namespace brine
