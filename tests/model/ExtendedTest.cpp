#include "model/Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

namespace brine {
namespace {

bool SameBits(Extended a, Extended b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// Damages as battles make them, and values all over the significand: each reads back from its
// text to the last bit.
TEST(ExactDecimal, EveryValueReadsBackToItsLastBit) {
    std::mt19937_64 random(20261218);
    std::vector<Extended> values{0.0L,
                                 -0.0L,
                                 1.0L,
                                 0.05L,
                                 0.6L,
                                 20 * 0.05L,
                                 33 * 0.05L + 7,
                                 Divide(1, 3),
                                 Divide(-2, 3) * 1000,
                                 2147.483647L,
                                 18446744073709551615.0L,
                                 1e30L,
                                 1e-30L,
                                 1e-4000L};
    for (int i = 0; i < 20000; ++i) {
        const auto significand = static_cast<Extended>(random() | (std::uint64_t{1} << 63));
        const int exponent = static_cast<int>(random() % 160) - 120;  // about 1e-17 to 1e30
        values.push_back(std::ldexp(significand, exponent - 63) * (i % 2 ? -1 : 1));
    }
    for (const Extended x : values) {
        const std::string text = ExactDecimal(x);
        const std::optional<Extended> back = ParseExactDecimal(text);
        ASSERT_TRUE(back) << text;
        EXPECT_TRUE(SameBits(*back, x)) << text;
    }
}

// Texts that are no value's shortest: rounded once, to nearest and halves to even.
TEST(ExactDecimal, OtherDecimalsRoundToNearest) {
    struct Case {
        const char* text;
        Extended value;
    };
    for (const Case& c : {Case{"0.1", 0.1L}, Case{"33.15", 33.15L},
                          Case{"-19.99999999999999999999999", -19.99999999999999999999999L},
                          // 2^64 + 1 lies halfway between two values: the even one is taken
                          Case{"18446744073709551617", 18446744073709551616.0L},
                          Case{"18446744073709551619", 18446744073709551620.0L},
                          Case{"0.00000000000000000000000001", 1e-26L}, Case{"2.5e3", 2500.0L},
                          Case{"007.50", 7.5L}}) {
        const std::optional<Extended> read = ParseExactDecimal(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_TRUE(SameBits(*read, c.value)) << c.text;
    }
    // Any digits, any point: as the C library reads them.
    std::mt19937_64 random(1812);
    for (int i = 0; i < 20000; ++i) {
        std::string digits = "5";  // never none after the point
        for (int d = static_cast<int>(random() % 24); d > 0; --d) {
            digits += static_cast<char>('0' + random() % 10);
        }
        const std::size_t point = random() % digits.size();
        const std::string text = std::string(i % 3 ? "" : "-") + "0" + digits.substr(0, point) +
                                 "." + digits.substr(point);
        const std::optional<Extended> read = ParseExactDecimal(text);
        ASSERT_TRUE(read) << text;
        EXPECT_TRUE(SameBits(*read, std::strtold(text.c_str(), nullptr))) << text;
    }
    for (const char* bad : {"", "-", ".", "1.2.3", "1,5", "x1", "inf", "nan", "1e99999"}) {
        EXPECT_FALSE(ParseExactDecimal(bad)) << bad;
    }
}

}  // namespace
}  // namespace brine
