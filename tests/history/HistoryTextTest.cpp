/*
 * Checks the two ways history values become text: times and durations from milliseconds, and names
 * made fit for a terminal, where control characters must show as escapes instead of acting.
 */
#include "history/HistoryText.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

TEST(HistoryText, TimesAndDurationsAsPrintfWroteThem) {
    EXPECT_EQ(UtcText(1765987445123), "2025-12-17T16:04:05.123Z");
    EXPECT_EQ(UtcText(5), "1970-01-01T00:00:00.005Z");
    EXPECT_EQ(UtcText(-1), "1969-12-31T23:59:59.999Z");
    EXPECT_EQ(UtcText(-62198755200000), "-001-01-01T00:00:00.000Z");
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    // Part seconds are cut, not rounded, and a negative duration shows as zero. Hours appear once
    // there are any: 3723 s is 3600 + 2 * 60 + 3, so "1:02:03".
    for (const Case& c :
         {Case{-5000, "0:00"}, Case{999, "0:00"}, Case{42000, "0:42"}, Case{725000, "12:05"},
          Case{3723000, "1:02:03"}, Case{360000000, "100:00:00"}}) {
        EXPECT_EQ(DurationText(c.ms), c.text) << c.ms;
    }
}

TEST(HistoryText, ATerminalIsShownControlCharactersAsEscapes) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    for (const Case& c : {
             Case{"plain", "Fr\xc3\xa9gate", "Fr\xc3\xa9gate"},
             Case{"escape", "\x1b[2JSloop\a", "\\x1b[2JSloop\\x07"},
             Case{"line break and delete", "a\nb\x7f", "a\\x0ab\\x7f"},
             Case{"C1 control",
                  "x\xc2\x9b"
                  "31m",
                  "x\\u009b31m"},
             Case{"not UTF-8", "\x9b\xff\xc3", "\\x9b\\xff\\xc3"},
             Case{"four bytes", "\xf0\x9f\x9a\xa2", "\xf0\x9f\x9a\xa2"},
             Case{"overlong C1", "\xe0\x82\x9b", "\\xe0\\x82\\x9b"},
             Case{"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
             Case{"direction turned", "abc\xe2\x80\xaeSloop", "abc\\u202eSloop"},
             Case{"isolate", "\xe2\x81\xa6x", "\\u2066x"},
             Case{"dash stays", "Brig \xe2\x80\x94 II", "Brig \xe2\x80\x94 II"},
         }) {
        EXPECT_EQ(TerminalText(c.text), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace brine
