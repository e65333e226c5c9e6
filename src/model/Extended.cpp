#include "model/Extended.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "io/BrineError.h"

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

std::optional<Extended> ParseExactDecimal(std::string_view text) {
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
