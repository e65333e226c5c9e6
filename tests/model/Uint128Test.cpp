/*
 * Compares Uint128 with the compiler's own 128-bit integer: each edge value is held in both forms,
 * the same operator is applied to both, and the outcomes must match. Where the compiler has no
 * such type, no test is compiled here.
 */
#include "model/Uint128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace brine {
namespace {

#ifdef __SIZEOF_INT128__
using Native = unsigned __int128;

// The high half must be widened before the shift, since shifting a 64-bit value by 64 is
// undefined.
Native AsNative(Uint128 x) {
    return (Native{x.High()} << 64) | x.Low();
}
Uint128 FromNative(Native x) {
    return {static_cast<std::uint64_t>(x >> 64), static_cast<std::uint64_t>(x)};
}

// The portable type against the compiler's own on values at the edges of each half.
TEST(Uint128Test, AgreesWithTheBuiltInType) {
    const std::vector<Native> values = {
        0,
        1,
        10,
        0xFFFFFFFF,
        0x100000000,
        0xFFFFFFFFFFFFFFFF,
        Native{1} << 64,
        (Native{1} << 64) + 0xFFFFFFFFFFFFFFFF,
        Native{1220703125} * 762939453125,  // 5^26
        (Native{0x8000000000000000} << 64) | 3,
        ~Native{0},
        ~Native{0} >> 1,
    };
    for (const Native a : values) {
        const Uint128 x = FromNative(a);
        EXPECT_TRUE(AsNative(~x) == ~a);
        // 0 and 64 are the counts at which a 64-bit half could end up shifted by its full width.
        for (const int n : {0, 1, 31, 63, 64, 65, 127}) {
            EXPECT_TRUE(AsNative(x << n) == a << n) << n;
            EXPECT_TRUE(AsNative(x >> n) == a >> n) << n;
        }
        for (const Native b : values) {
            const Uint128 y = FromNative(b);
            EXPECT_EQ(x < y, a < b);
            EXPECT_EQ(x == y, a == b);
            // Results wrap modulo 2^128: all ones plus 1 is 0, and 0 - 1 is all ones.
            EXPECT_TRUE(AsNative(x + y) == a + b);
            EXPECT_TRUE(AsNative(x - y) == a - b);
            EXPECT_TRUE(AsNative(x * y) == a * b);
            EXPECT_TRUE(AsNative(x | y) == (a | b));
            EXPECT_TRUE(AsNative(x & y) == (a & b));
            // Native division by zero is undefined, so there is nothing to compare with.
            if (b != 0) {
                EXPECT_TRUE(AsNative(x / y) == a / b);
            }
        }
    }
}
#endif

}  // namespace
}  // namespace brine
