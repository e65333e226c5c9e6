#include "text/Text.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

struct FoldCase {
    std::string name;
    std::string a;
    std::string b;
    bool same;
};

class LetterCase : public testing::TestWithParam<FoldCase> {};

TEST_P(LetterCase, IsIgnoredForTheCodePagesLetters) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(SameText(c.a, c.b), c.same);
    EXPECT_EQ(SameText(c.b, c.a), c.same);
}

INSTANTIATE_TEST_SUITE_P(Windows1252, LetterCase,
                         testing::Values(FoldCase{"Ascii", "War Brig", "wAR bRIG", true},
                                         FoldCase{"AccentedName",
                                                  "\xC9"
                                                  "clair",
                                                  "\xE9"
                                                  "CLAIR",
                                                  true},
                                         FoldCase{"SCaron", "\x8A", "\x9A", true},
                                         FoldCase{"OE", "\x8C", "\x9C", true},
                                         FoldCase{"ZCaron", "\x8E", "\x9E", true},
                                         FoldCase{"YDiaeresis", "\x9F", "\xFF", true},
                                         FoldCase{"ThornLast", "\xDE", "\xFE", true},
                                         FoldCase{"TimesIsNoLetter", "\xD7", "\xF7", false},
                                         FoldCase{"SharpSHasNoCapital", "\xDF", "\xFF", false},
                                         FoldCase{"MicroIsItself", "\xB5", "\xB5", true},
                                         FoldCase{"NoBridgeToAscii", "\xC9", "E", false},
                                         FoldCase{"Punctuation", "@[`{", "`{@[", false},
                                         FoldCase{"Lengths", "Sloop", "Sloops", false}),
                         [](const auto& info) { return info.param.name; });

// Every pair of the code page, both ways, and nothing else: 26 + 30 + 4 pairs.
TEST(LetterCase, PairsEachLetterWithItsCapitalOnly) {
    int pairs = 0;
    for (int a = 0; a < 256; ++a) {
        for (int b = a + 1; b < 256; ++b) {
            if (SameText(std::string(1, static_cast<char>(a)),
                         std::string(1, static_cast<char>(b)))) {
                ++pairs;
                EXPECT_TRUE(
                    (b - a == 0x20 && ((a >= 'A' && a <= 'Z') || (a >= 0xC0 && a <= 0xDE))) ||
                    (a == 0x8A && b == 0x9A) || (a == 0x8C && b == 0x9C) ||
                    (a == 0x8E && b == 0x9E) || (a == 0x9F && b == 0xFF))
                    << a << " " << b;
            }
        }
    }
    EXPECT_EQ(pairs, 26 + 30 + 4);
}

}  // namespace
}  // namespace brine
