/*
 * Reads an integer by gathering an unsigned magnitude digit by digit, then applying the sign and
 * the range at the end. Failure is an empty optional in the 64-bit form. StrToInt runs the same
 * reading with 32-bit bounds and turns an empty result into an exception that carries the text.
 */
#include "model/IntegerText.h"

#include <limits>
#include <string>

#include "io/BrineError.h"

namespace brine {

namespace {

int DigitValue(char c, int base) {
    // 99 lies above both bases, so a character that is no digit fails the same last test as a
    // digit too large for the base: 'a' is 10 in base 16 and -1 in base 10.
    int value = 99;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

}  // namespace

std::optional<std::int64_t> ParseIntegerText(std::string_view text, std::int64_t low,
                                             std::int64_t high) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Empty text, blanks alone, a bare sign and a bare "$" or "0x" end here; without this they
    // would read as 0.
    if (i == text.size()) {
        return std::nullopt;
    }
    // The magnitude may reach 2^63 for the lowest value; beyond that nothing is in range.
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) {
            return std::nullopt;
        }
        const auto b = static_cast<std::uint64_t>(base);
        const auto d = static_cast<std::uint64_t>(digit);
        // Tested before multiplying, so the magnitude cannot wrap. After 922337203685477580 in
        // decimal, a digit 8 passes and gives exactly 2^63, while a 9 is refused.
        if (magnitude > (kLimit - d) / b) {
            return std::nullopt;
        }
        magnitude = magnitude * b + d;
    }
    std::int64_t value = 0;
    if (negative) {
        // 2^63 has no positive 64-bit signed form to negate, so the lowest value is named
        // directly.
        value = magnitude == kLimit ? std::numeric_limits<std::int64_t>::min()
                                    : -static_cast<std::int64_t>(magnitude);
    } else if (magnitude == kLimit) {
        return std::nullopt;
    } else {
        value = static_cast<std::int64_t>(magnitude);
    }
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Hexadecimal text does not wrap into the sign: "$FFFFFFFF" is 4294967295, above the upper bound,
// and throws rather than giving -1.
std::int32_t StrToInt(std::string_view text) {
    const auto value = ParseIntegerText(text, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max());
    if (!value) {
        throw BrineError("'" + std::string(text) + "' is not a valid integer value");
    }
    return static_cast<std::int32_t>(*value);
}

}  // namespace brine
