/*
 * Checks the conversion between damage figures and their stored text in whole millionths, in both
 * directions, and how the tool starts on a number it cannot use. ReadStoredDamage returns no value
 * for unreadable text, which the tool then takes as 0.
 */
#include "datafile/StoredDamage.h"

#include <gtest/gtest.h>

#include "Harness.h"

namespace brine {
namespace {

using test::Harness;

struct StoredCase {
    std::string name;
    Extended damage;
    std::string text;
};

class StoredDamageTexts : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredDamageTexts, AreMillionthsRoundedHalfToEven) {
    EXPECT_EQ(StoredDamageText(GetParam().damage), GetParam().text);
}

// Twenty times kRockShare has to come out as exactly 1000000, so rounding must absorb any binary
// error in the share.
INSTANTIATE_TEST_SUITE_P(Values, StoredDamageTexts,
                         testing::Values(StoredCase{"Zero", 0, "0"},
                                         StoredCase{"TwelveAndAHalf", 12.5L, "12500000"},
                                         StoredCase{"Negative", -3, "-3000000"},
                                         StoredCase{"Rock", 20 * kRockShare, "1000000"}),
                         [](const auto& info) { return info.param.name; });

TEST(StoredDamage, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(0.5L), 0);
    EXPECT_EQ(RoundHalfEven(1.5L), 2);
    EXPECT_EQ(RoundHalfEven(2.5L), 2);
    EXPECT_EQ(RoundHalfEven(-2.5L), -2);
    EXPECT_EQ(ReadStoredDamage("x"), std::nullopt);
    // A leading $ marks hexadecimal: $10 is 16 millionths.
    EXPECT_EQ(ReadStoredDamage("$10"), 0.000016L);
}

// A stored damage the figures cannot carry reads as unreadable: 0, no error, and the tool goes
// on recording and saving.
TEST(StoredDamage, AValueThatDoesNotFitCountsAsUnreadable) {
    // Values at or near the 64-bit limits, 2^62 + 1, and one too long for 64 bits.
    for (const std::string text :
         {"9223372036854775807", "9223372036854775000", "-9223372036854775808",
          "4611686018427387905", "99999999999999999999"}) {
        Harness h;
        h.files.files[Harness::kData] = test::DataFileText("Sloop", text, "");
        h.Start();
        EXPECT_EQ(h.State().Home.Damage, 0) << text;
        EXPECT_EQ(h.DataValue("==HomeDmg=="), "0") << text;
        // Adds 2 to the 0 the tool started from.
        h.tool.Image7MouseUp();
        EXPECT_EQ(h.DataValue("==HomeDmg=="), "2000000") << text;
    }
}

TEST(StoredDamage, WhatTheToolWritesReadsBackAsWritten) {
    // The first value is one past the signed 32-bit range, and the second has more digits than a
    // double can hold exactly.
    for (const std::int64_t units : {std::int64_t{2147483648}, std::int64_t{123456789012345678},
                                     kLargestStoredUnits, -kLargestStoredUnits}) {
        const std::string text = std::to_string(units);
        EXPECT_EQ(StoredDamageText(*ReadStoredDamage(text)), text);
    }
}

}  // namespace
}  // namespace brine
