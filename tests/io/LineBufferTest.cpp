/*
 * Pins how a line buffer splits loaded bytes into lines and joins them again. One table loads
 * bytes and checks the lines, the saved text and the byte comparison; the other loads, replaces
 * one line and checks only the saved text. Whether the loaded text ended with a line break decides
 * many of the expected results. Single tests then cover appending after a clear, searching and
 * reading past the end.
 */
#include "io/LineBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brine {
namespace {

struct LoadCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> lines;
    std::string saved;
};

class LineBufferLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(LineBufferLoad, ReadsLinesAndSavesThemWithCrLf) {
    const LoadCase& c = GetParam();
    LineBuffer buffer;
    buffer.LoadText(c.bytes);
    // Fatal on a mismatch, since the loop indexes c.lines by the buffer's own count and a larger
    // count would run past the vector.
    ASSERT_EQ(buffer.Count(), static_cast<int>(c.lines.size()));
    for (int i = 0; i < buffer.Count(); ++i) {
        EXPECT_EQ(buffer.Line(i), c.lines[static_cast<std::size_t>(i)]) << "line " << i;
    }
    EXPECT_EQ(buffer.Text(), c.saved);
    // The comparison that tells an unchanged file must agree with Text() byte for byte.
    EXPECT_TRUE(buffer.TextEquals(c.saved));
    EXPECT_EQ(buffer.TextEquals(c.bytes), c.bytes == c.saved);
    EXPECT_FALSE(buffer.TextEquals(c.saved + "\r\n"));
    // With an empty text, size() - 1 would wrap and substr would give the same empty text, which
    // does compare equal.
    if (!c.saved.empty()) {
        EXPECT_FALSE(buffer.TextEquals(c.saved.substr(0, c.saved.size() - 1)));
    }
}

// In Mixed, a CR not followed by LF is a break of its own, so "a\r\rb" holds an empty line between
// a and b, while the later CR LF counts once.
INSTANTIATE_TEST_SUITE_P(
    Breaks, LineBufferLoad,
    testing::Values(LoadCase{"CrLf", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
                    LoadCase{"LfOnly", "a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
                    LoadCase{"LoneCr", "a\rb", {"a", "b"}, "a\r\nb"},
                    LoadCase{
                        "Mixed", "a\r\rb\n\r\nc", {"a", "", "b", "", "c"}, "a\r\n\r\nb\r\n\r\nc"},
                    LoadCase{"NoFinalBreak", "x\r\ny", {"x", "y"}, "x\r\ny"},
                    LoadCase{"Empty", "", {}, ""}, LoadCase{"OnlyBreak", "\r\n", {""}, "\r\n"},
                    LoadCase{"TrailingEmptyLine", "a\r\n\r\n", {"a", ""}, "a\r\n\r\n"},
                    LoadCase{"HighBytesKept", "\xe9t\xe9\n", {"\xe9t\xe9"}, "\xe9t\xe9\r\n"}),
    [](const auto& info) { return info.param.name; });

struct ReplaceCase {
    std::string name;
    std::string loaded;
    int index;
    std::string saved;
};

class LineBufferReplace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(LineBufferReplace, FollowsTheFinalLineBreakRule) {
    const ReplaceCase& c = GetParam();
    LineBuffer buffer;
    buffer.LoadText(c.loaded);
    buffer.Replace(c.index, "new");
    EXPECT_EQ(buffer.Text(), c.saved);
}

// An index equal to the count adds a line only if the text is empty or ends with a break: index 3
// after "c\r\n" adds "new" without a break, but after a bare "c" nothing changes. Negative indexes
// and those past the count are ignored.
INSTANTIATE_TEST_SUITE_P(
    Rule, LineBufferReplace,
    testing::Values(ReplaceCase{"BelowCount", "a\r\nb\r\nc\r\n", 1, "a\r\nnew\r\nc\r\n"},
                    ReplaceCase{"AtCountAfterBreak", "a\r\nb\r\nc\r\n", 3, "a\r\nb\r\nc\r\nnew"},
                    ReplaceCase{"AtCountWithoutBreak", "a\r\nb\r\nc", 3, "a\r\nb\r\nc"},
                    ReplaceCase{"PastCount", "a\r\n", 5, "a\r\n"},
                    ReplaceCase{"EmptyBuffer", "", 0, "new"},
                    ReplaceCase{"Negative", "a\r\n", -1, "a\r\n"}),
    [](const auto& info) { return info.param.name; });

TEST(LineBuffer, AppendsAfterClearEndWithALineBreak) {
    LineBuffer buffer;
    // Loaded without a final break, so the test fails if that state outlives Clear().
    buffer.LoadText("old");
    buffer.Clear();
    for (const char* line : {"one", "two", "three"}) {
        buffer.Append(line);
    }
    EXPECT_EQ(buffer.Text(), "one\r\ntwo\r\nthree\r\n");
}

TEST(LineBuffer, FindIgnoresCaseButNotBlanks) {
    LineBuffer buffer;
    buffer.LoadText("x\r\n==homedmg==\r\n==HomeDmg==\r\n");
    EXPECT_EQ(buffer.Find("==HomeDmg=="), 1);
    EXPECT_EQ(buffer.Find("==HomeDmg== "), -1);
    EXPECT_EQ(buffer.Find("==Other=="), -1);
}

TEST(LineBuffer, ReadsPastTheEndAsEmptyAndLongLinesWhole) {
    LineBuffer buffer;
    const std::string longLog(6 * 1000, 'x');
    buffer.LoadText("a\r\nb\r\n" + longLog + "\r\n");
    EXPECT_EQ(buffer.Line(5), "");
    EXPECT_EQ(buffer.Line(2).size(), longLog.size());
}

}  // namespace
}  // namespace brine
