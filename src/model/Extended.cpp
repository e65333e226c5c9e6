#include "model/Extended.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "io/BrineError.h"
#include "model/Uint128.h"

namespace brine {

namespace {

Extended Checked(Extended value) {
    if (std::isnan(value)) {
        throw BrineError("Invalid floating point operation");
    }
    if (std::isinf(value)) {
        throw BrineError("Floating point overflow");
    }
    return value;
}

// -2^63 and 2^63 are exact in extended, so the range test itself does not round.
constexpr Extended kInt64Low = -9223372036854775808.0L;
constexpr Extended kInt64High = 9223372036854775808.0L;

std::int64_t ToInt64(Extended whole) {
    if (!(whole >= kInt64Low && whole < kInt64High)) {
        throw BrineError("Invalid floating point operation");
    }
    return static_cast<std::int64_t>(whole);
}

}  // namespace

Extended Divide(Extended a, Extended b) {
    if (b == 0) {
        throw BrineError(a == 0 || std::isnan(a) ? "Invalid floating point operation"
                                                 : "Floating point division by zero");
    }
    return Checked(a / b);
}

Extended Multiply(Extended a, Extended b) {
    return Checked(a * b);
}

std::int64_t Truncate(Extended value) {
    return ToInt64(std::trunc(Checked(value)));
}

std::int64_t RoundHalfEven(Extended value) {
    Checked(value);
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const Extended whole = std::nearbyint(value);
    std::fesetround(mode);
    return ToInt64(whole);
}

Extended PercentOf(Extended damage, Extended maximum) {
    if (maximum == 0) {
        return 0;
    }
    return Multiply(Divide(damage, maximum), 100);
}

Extended MeleePercentOf(Extended damage, Extended maximum) {
    const Extended melee = Multiply(maximum, kMeleeShare);
    if (melee == 0) {
        return 0;
    }
    return Multiply(Divide(damage, melee), 100);
}

bool ExtendedPrecisionInEffect() {
    // 1 + 2^-63 is exact with 64 significant bits and rounds to 1 with 53.
    volatile Extended one = 1;
    volatile Extended smallest = 1.0L / 9223372036854775808.0L;
    return one + smallest != one;
}

std::string ExactDecimal(Extended x) {
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, x);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

namespace {

#ifdef __SIZEOF_INT128__
using Wide = unsigned __int128;
#else
using Wide = Uint128;
#endif

int BitLength(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    const auto low = static_cast<std::uint64_t>(x);
    return high != 0 ? 128 - __builtin_clzll(high) : (low != 0 ? 64 - __builtin_clzll(low) : 0);
}

// A divisor ready for fast division: shifted until its top bit is set, with its reciprocal
// (Möller and Granlund, "Improved division by invariant integers", 2011).
struct Divisor {
    std::uint64_t d = 0;  // normalized
    std::uint64_t v = 0;  // floor((2^128 - 1) / d) - 2^64
    int shift = 0;        // d = divisor << shift
};

constexpr Divisor Prepared(std::uint64_t divisor) {
    int shift = 0;
    while ((divisor << shift) >> 63 == 0) {
        ++shift;
    }
    const std::uint64_t d = divisor << shift;
    return {d, static_cast<std::uint64_t>(~Wide{0} / d - (Wide{1} << 64)), shift};
}

// 5^1 to 5^26, each prepared.
constexpr auto kFives = [] {
    std::array<Divisor, 27> fives{};
    std::uint64_t five = 1;
    for (std::size_t k = 1; k < fives.size(); ++k) {
        five *= 5;
        fives[k] = Prepared(five);
    }
    return fives;
}();

// n / divisor for a quotient below 2^64, exactly, by multiplications; the remainder, scaled as
// the divisor was, in `rest` (against `by.d`).
std::uint64_t DivideBy(Wide n, const Divisor& by, std::uint64_t& rest) {
    n <<= by.shift;
    const auto u1 = static_cast<std::uint64_t>(n >> 64);
    const auto u0 = static_cast<std::uint64_t>(n);
    Wide q = Wide{by.v} * u1;
    q += (Wide{u1 + 1} << 64) | u0;
    auto q1 = static_cast<std::uint64_t>(q >> 64);
    const auto q0 = static_cast<std::uint64_t>(q);
    std::uint64_t r = u0 - q1 * by.d;
    if (r > q0) {
        --q1;
        r += by.d;
    }
    if (r >= by.d) {
        ++q1;
        r -= by.d;
    }
    rest = r;
    return q1;
}

// `top` × 2^exponent, rounded up by one unit when `up`, into the 64-bit significand. The x87
// format holds the significand as it is, with its leading bit, beside a biased exponent, so the
// value is put together as it is stored, as exact as ldexp and without its call.
Extended Scaled(std::uint64_t top, int exponent, bool up) {
    if (up && ++top == 0) {
        top = std::uint64_t{1} << 63;
        ++exponent;
    }
    if (top == 0) {
        return 0;
    }
    const int leading = __builtin_clzll(top);  // the stored significand starts with its 1
    top <<= leading;
    exponent -= leading;
    const int biased = exponent + 63 + 16383;
    if (biased <= 0 || biased >= 0x7FFF) {
        return std::ldexp(static_cast<Extended>(top), exponent);  // below normal, or beyond
    }
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &top, 8);
    bytes[8] = static_cast<unsigned char>(biased & 0xFF);
    bytes[9] = static_cast<unsigned char>(biased >> 8);
    Extended value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Eight digit characters at `p` as their number, eight at once; false when one is no digit.
bool EightDigits(const char* p, std::uint64_t& value) {
    std::uint64_t v = 0;
    std::memcpy(&v, p, 8);  // the first digit in the lowest byte
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0;
    if (((v & kHigh) | (((v + 0x0606060606060606) & kHigh) >> 4)) != 0x3333333333333333) {
        return false;
    }
    v -= 0x3030303030303030;
    v = v * 10 + (v >> 8);  // pairs of digits
    value = (((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
             (((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
            32;
    return true;
}

// The digits from `at` on, taken into `m` (whose first `digits` are in `low` while they fit
// 64 bits); the place after them, or none when 128 bits would not hold them.
struct DigitRun {
    std::uint64_t low = 0;
    int digits = 0;
    Wide m = 0;
    bool wide = false;
};
std::optional<std::size_t> AddDigits(std::string_view text, std::size_t at, DigitRun& run) {
    constexpr Wide kMostBeforeDigit = (~Wide{0} >> 1) / 10;
    std::uint64_t eight = 0;
    while (!run.wide && run.digits + 8 <= 19 && at + 8 <= text.size() &&
           EightDigits(text.data() + at, eight)) {
        run.low = run.low * 100000000 + eight;
        run.digits += 8;
        at += 8;
    }
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const unsigned digit = static_cast<unsigned>(text[at] - '0');
        if (!run.wide && run.digits < 19) {
            run.low = run.low * 10 + digit;
        } else {
            if (!run.wide) {
                run.m = run.low;
                run.wide = true;
            }
            if (run.m > kMostBeforeDigit) {
                return std::nullopt;
            }
            run.m = run.m * 10 + digit;
        }
        ++run.digits;
    }
    return at;
}

// Plain decimals ("-12.3456", "0.050000000000000000000271"), as the history and the kept battle
// write nearly every damage, read exactly in integer arithmetic: the digits as an integer m,
// then m / 10^k = (m / 5^k) × 2^-k with the quotient taken to 64 bits and rounded once, to
// nearest and halves to even. None for what this does not cover (an exponent, more than 26
// decimals, more digits than the quotient's room): the library reads those.
std::optional<Extended> PlainDecimal(std::string_view text, std::size_t& length) {
    constexpr int kMostDecimals = 26;  // 5^26 < 2^61
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    DigitRun run;
    const std::optional<std::size_t> whole = AddDigits(text, start, run);
    if (!whole) {
        return std::nullopt;
    }
    std::size_t end = *whole;
    int decimals = 0;
    if (end < text.size() && text[end] == '.') {
        const std::optional<std::size_t> fraction = AddDigits(text, end + 1, run);
        if (!fraction) {
            return std::nullopt;
        }
        decimals = static_cast<int>(*fraction - end - 1);
        end = *fraction;
    }
    if (run.digits == 0 || decimals > kMostDecimals) {
        return std::nullopt;
    }
    length = end;
    const Wide m = run.wide ? run.m : Wide{run.low};
    Extended magnitude = 0;
    const int width = BitLength(m);
    if (m == 0) {
        magnitude = 0;
    } else if (decimals == 0) {
        // A whole number: its top 64 bits, rounded by the bits below them.
        const int dropped = std::max(0, width - 64);
        const auto top = static_cast<std::uint64_t>(m >> dropped);
        const Wide rest = dropped > 0 ? m & ((Wide{1} << dropped) - 1) : 0;
        const Wide half = dropped > 0 ? Wide{1} << (dropped - 1) : 1;
        magnitude = Scaled(top, dropped, rest > half || (rest == half && (top & 1) != 0));
    } else {
        // m × 2^shift / 5^k lands in [2^63, 2^64): a 64-bit quotient and a remainder that
        // says exactly how to round it.
        const Divisor& five = kFives[static_cast<std::size_t>(decimals)];
        const std::uint64_t fiveValue = five.d >> five.shift;
        int shift = 64 - five.shift + 63 - width;
        if (shift < 0) {
            return std::nullopt;
        }
        Wide numerator = m << shift;
        if (numerator < (Wide{fiveValue} << 63)) {
            numerator <<= 1;
            ++shift;
        }
        std::uint64_t rest = 0;
        const std::uint64_t q = DivideBy(numerator, five, rest);
        const std::uint64_t other = five.d - rest;  // rest against half the divisor, no overflow
        magnitude = Scaled(q, -shift - decimals, rest > other || (rest == other && (q & 1) != 0));
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<Extended> ParsePlainDecimalPrefix(std::string_view text, std::size_t& length) {
    return PlainDecimal(text, length);
}

std::optional<Extended> ParseExactDecimal(std::string_view text) {
    std::size_t length = 0;
    const std::optional<Extended> read = PlainDecimal(text, length);
    if (read && length == text.size()) {
        return read;
    }
    const bool plain =
        !text.empty() && text.find_first_not_of("0123456789+-.eE") == std::string_view::npos;
    if (!plain) {
        return std::nullopt;
    }
#ifdef _WIN32
    // The C library here reads all 64 bits (mingw's own strtold); the locale is never set.
    const std::string copy(text);
    char* end = nullptr;
    const Extended value = std::strtold(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) {
        return std::nullopt;
    }
#else
    Extended value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
#endif
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace brine
