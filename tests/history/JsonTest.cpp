#include "history/Json.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

TEST(Json, ReadsWhatTheHistoryWrites) {
    std::string why;
    const auto value = ParseJson(
        R"( {"a": [1, -2.5e3, "x\u00e9\n\"y\"", true, null], "b": {}, "c": "\ud83d\ude00"} )", why);
    ASSERT_TRUE(value) << why;
    const JsonValue* a = value->Member("a");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->items.size(), 5u);
    EXPECT_EQ(a->items[1].text, "-2.5e3");
    EXPECT_EQ(a->items[2].text, "x\xc3\xa9\n\"y\"");
    EXPECT_TRUE(a->items[3].boolean);
    EXPECT_EQ(a->items[4].kind, JsonValue::Kind::Null);
    EXPECT_EQ(value->Member("c")->text, "\xf0\x9f\x98\x80");
    EXPECT_EQ(value->Member("d"), nullptr);
}

TEST(Json, RefusesWhatIsNoWholeValue) {
    for (const std::string& text :
         {std::string("{\"a\": 1"), std::string("{\"a\" 1}"), std::string("[1,]x"),
          std::string("\"\\q\""), std::string("\"a\nb\""), std::string(""), std::string("{} {}"),
          std::string(100, '[') + std::string(100, ']')}) {
        std::string why;
        EXPECT_FALSE(ParseJson(text, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(Json, WritesAnyTextAsAStringThatReadsBack) {
    const std::string text = "quote \" backslash \\ line\nbreak \x01 <tag> \xc3\xa9";
    std::string why;
    const auto back = ParseJson(JsonString(text), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->text, text);
    EXPECT_EQ(JsonString("a\"b"), "\"a\\\"b\"");
}

}  // namespace
}  // namespace brine
