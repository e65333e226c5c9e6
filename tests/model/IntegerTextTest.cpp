/*
 * Checks how text becomes a 32-bit integer, and that extended arithmetic runs at full precision.
 * Rows with a value must convert to exactly that value; rows without one must raise BrineError
 * with the text quoted in its message. The table concentrates on blanks, signs, hexadecimal
 * prefixes and both ends of the range. The precision test stands apart from the table and asks on
 * two threads.
 */
#include "model/Extended.h"
#include "model/IntegerText.h"

#include <gtest/gtest.h>

#include <thread>

#include "io/BrineError.h"

namespace brine {
namespace {

struct IntegerCase {
    std::string name;
    std::string text;
    std::optional<std::int32_t> value;  // empty: refused
};

class IntegerText : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, ConvertsOrRefusesWithTheConversionError) {
    const IntegerCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(StrToInt(c.text), *c.value);
        return;
    }
    try {
        StrToInt(c.text);
        FAIL() << "accepted";
    } catch (const BrineError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + c.text + "' is not a valid integer value");
    }
}

// A sign comes before the prefix, so "-$10" is -16. "$80000000" is 2147483648, one above the
// highest value, and is refused rather than wrapped to the lowest. Lowest is written as a
// subtraction because 2147483648 alone does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerText,
    testing::Values(
        IntegerCase{"Plain", "20", 20}, IntegerCase{"LeadingZeros", "012", 12},
        IntegerCase{"LeadingBlanks", "  12", 12}, IntegerCase{"Plus", "+7", 7},
        IntegerCase{"Minus", "-3", -3}, IntegerCase{"BlankThenSign", " -3", -3},
        IntegerCase{"Dollar", "$1F", 31}, IntegerCase{"SmallX", "x10", 16},
        IntegerCase{"BigX", "X10", 16}, IntegerCase{"ZeroX", "0x1a", 26},
        IntegerCase{"SignedHex", "-$10", -16}, IntegerCase{"Highest", "2147483647", 2147483647},
        IntegerCase{"Lowest", "-2147483648", -2147483647 - 1},
        IntegerCase{"Empty", "", std::nullopt}, IntegerCase{"Blank", " ", std::nullopt},
        IntegerCase{"TrailingBlank", "12 ", std::nullopt},
        IntegerCase{"SignOnly", "-", std::nullopt}, IntegerCase{"TwoSigns", "+-1", std::nullopt},
        IntegerCase{"BlankAfterSign", "- 1", std::nullopt},
        IntegerCase{"Bracket", "12]", std::nullopt}, IntegerCase{"Decimal", "1.5", std::nullopt},
        IntegerCase{"Letters", "abc", std::nullopt}, IntegerCase{"DollarOnly", "$", std::nullopt},
        IntegerCase{"HexDigitInDecimal", "1F", std::nullopt},
        IntegerCase{"TooHigh", "2147483648", std::nullopt},
        IntegerCase{"TooLow", "-2147483649", std::nullopt},
        IntegerCase{"HexTooHigh", "$80000000", std::nullopt},
        IntegerCase{"Huge", "99999999999999999999999", std::nullopt}),
    [](const auto& info) { return info.param.name; });

// The figures need the 64-bit significand on every thread that computes them.
TEST(Extended, TheWholeSignificandIsInEffect) {
    EXPECT_TRUE(ExtendedPrecisionInEffect());
    bool onThread = false;
    // Floating-point precision can be a setting of each thread, so the check above does not answer
    // for a new one. join() completes the write before onThread is read.
    std::thread([&] { onThread = ExtendedPrecisionInEffect(); }).join();
    EXPECT_TRUE(onThread);
}

}  // namespace
}  // namespace brine
