// The little of JSON the battle history needs: a value read from text, and texts written as
// JSON strings. Numbers keep their text, so a damage reads back to its last bit.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brine {

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;  // a number's text, or a string's UTF-8
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;  // in the order they stand

    // The member of that name; none when there is none or this is no object.
    const JsonValue* Member(std::string_view name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// One whole JSON value and nothing after it but white space; none, with the reason, for
// anything else. Nested deeper than 64 is refused, so no text can exhaust the stack.
std::optional<JsonValue> ParseJson(std::string_view text, std::string& why);

// A UTF-8 text as a JSON string, quotes included; control characters escaped.
std::string JsonString(std::string_view utf8);

}  // namespace brine
