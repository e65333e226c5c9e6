/*
 * Pins how an extended-precision figure becomes text with one decimal, and how the arithmetic
 * around it treats zero divisors and overflow. The parameterised cases feed TenthsText alone; the
 * later tests call the arithmetic helpers directly.
 */
#include "model/TenthsText.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

struct TenthsCase {
    std::string name;
    Extended q;
    std::string text;
};

class Tenths : public testing::TestWithParam<TenthsCase> {};

// 8.98 / 3 is 2.993..., which rounding to tenths would show as 3.0.
TEST_P(Tenths, CutsBothParts) {
    EXPECT_EQ(TenthsText(GetParam().q), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Tenths,
    testing::Values(TenthsCase{"Cut", 8.98L / 3, "2.9"}, TenthsCase{"Whole", 12.0L / 3, "4.0"},
                    TenthsCase{"Half", 7.0L / 2, "3.5"}, TenthsCase{"JustBelow", 2.99L, "2.9"},
                    TenthsCase{"Zero", 0, "0.0"}, TenthsCase{"NegativeKeepsSign", -0.5L, "-0.5"}),
    [](const auto& info) { return info.param.name; });

// 22 × 0.6 in double lies just below 13.2; in extended just above. The figure depends on it.
TEST(ExtendedArithmetic, MeleeFigureNeedsTheExtendedType) {
    // The double result is 6.5999..., so ten times its fraction cuts to 5 where the extended route
    // gives 6.
    const double inDouble = 22.0 * 0.6 / 2.0;
    EXPECT_EQ(static_cast<long long>((inDouble - static_cast<long long>(inDouble)) * 10), 5);
    EXPECT_EQ(TenthsText(Divide(Multiply(22, kMeleeShare), 2)), "6.6");
}

TEST(ExtendedArithmetic, ZeroDivisorsAreErrors) {
    EXPECT_THROW(Divide(1, 0), std::runtime_error);
    EXPECT_THROW(Divide(0, 0), std::runtime_error);
    EXPECT_THROW(Truncate(1e30L), std::runtime_error);
    // A percentage of a zero maximum is 0, unlike the bare division, which throws.
    EXPECT_EQ(PercentOf(5, 0), 0);
    EXPECT_EQ(MeleePercentOf(5, 0), 0);
}

}  // namespace
}  // namespace brine
