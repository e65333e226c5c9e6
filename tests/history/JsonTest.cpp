/*
 * Checks a reader that the caller steps through a text and a writer whose strings it must read
 * back. The caller opens an object or array, asks for the next member or item, and reads or skips
 * that value before asking again. When something is malformed the calls return false and Why gives
 * the reason.
 */
#include "history/Json.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

using Kind = JsonReader::Kind;

TEST(Json, ReadsWhatTheHistoryWrites) {
    JsonReader json(
        R"( {"a": [1, -2.5e3, "x\u00e9\n\"y\"", true, null], "b": {}, "c": "\ud83d\ude00"} )");
    std::string_view name;
    std::string room;
    std::string text;
    std::string_view number;
    ASSERT_TRUE(json.BeginObject());
    ASSERT_TRUE(json.NextMember(name, room));
    EXPECT_EQ(name, "a");
    ASSERT_TRUE(json.BeginArray());
    ASSERT_TRUE(json.NextItem());
    EXPECT_TRUE(json.Skip());
    ASSERT_TRUE(json.NextItem());
    ASSERT_TRUE(json.Number(number));
    // A number comes as its characters, unconverted, so the caller decides on the precision.
    EXPECT_EQ(number, "-2.5e3");
    ASSERT_TRUE(json.NextItem());
    ASSERT_TRUE(json.String(text));
    EXPECT_EQ(text, "x\xc3\xa9\n\"y\"");
    ASSERT_TRUE(json.NextItem());
    // Next only looks at the value; Skip is still needed to get past it.
    EXPECT_EQ(json.Next(), Kind::Boolean);
    EXPECT_TRUE(json.Skip());
    ASSERT_TRUE(json.NextItem());
    EXPECT_EQ(json.Next(), Kind::Null);
    EXPECT_TRUE(json.Skip());
    // The false answer also ends the array, so the next call goes on with the members of the outer
    // object.
    EXPECT_FALSE(json.NextItem());
    ASSERT_TRUE(json.NextMember(name, room));
    EXPECT_EQ(name, "b");
    EXPECT_TRUE(json.Skip());
    ASSERT_TRUE(json.NextMember(name, room));
    ASSERT_TRUE(json.String(text));
    EXPECT_EQ(text, "\xf0\x9f\x98\x80");
    EXPECT_FALSE(json.NextMember(name, room));
    EXPECT_TRUE(json.AtEnd());
}

TEST(Json, RefusesWhatIsNoWholeValue) {
    for (const std::string& text :
         {std::string("{\"a\": 1"), std::string("{\"a\" 1}"), std::string("[1,]x"),
          std::string("[1 2]"), std::string("{\"a\":1,}"), std::string("\"\\q\""),
          std::string("\"a\nb\""), std::string(""), std::string("{} {}"), std::string("nul"),
          std::string(100, '[') + std::string(100, ']')}) {
        JsonReader json(text);
        // Both calls are needed: in "{} {}" the first value is whole, and it is the rest after it
        // that must be refused. The hundred nested brackets are well formed and are refused for
        // their depth.
        EXPECT_FALSE(json.Skip() && json.AtEnd()) << text;
        EXPECT_FALSE(json.Why().empty()) << text;
    }
}

// Passed by its brackets alone: a bracket or an escaped quote inside a string counts for nothing.
TEST(Json, PassesAnArrayByItsBrackets) {
    JsonReader json(R"({"e": [[1, "]\"["], [2, "x"]], "n": 3})");
    std::string_view name;
    std::string room;
    std::string_view number;
    ASSERT_TRUE(json.BeginObject());
    ASSERT_TRUE(json.NextMember(name, room));
    // Leaves the reader just behind the array, so the member after it is read as usual.
    EXPECT_TRUE(json.PassArray());
    ASSERT_TRUE(json.NextMember(name, room));
    EXPECT_EQ(name, "n");
    ASSERT_TRUE(json.Number(number));
    EXPECT_FALSE(json.NextMember(name, room));
    EXPECT_TRUE(json.AtEnd());
    // An array left open, a bracket that is inside an unclosed string, and a value that is no
    // array.
    for (const std::string text : {"[[1], 2", "[\"]", "{}"}) {
        JsonReader cut(text);
        EXPECT_FALSE(cut.PassArray()) << text;
    }
}

TEST(Json, WritesAnyTextAsAStringThatReadsBack) {
    // The quote, the backslash, the line break and the control character must be escaped in JSON;
    // the rest may stand as it is.
    const std::string text = "quote \" backslash \\ line\nbreak \x01 <tag> \xc3\xa9";
    const std::string written = JsonString(text);
    JsonReader json(written);
    std::string back;
    ASSERT_TRUE(json.String(back)) << json.Why();
    EXPECT_EQ(back, text);
    EXPECT_EQ(JsonString("a\"b"), "\"a\\\"b\"");
}

}  // namespace
}  // namespace brine
