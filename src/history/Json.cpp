/*
 * Reads JSON in one forward pass, without building a tree, and writes JSON strings. A caller opens
 * an object or array, then asks for the next member or item until the answer is false, reading or
 * skipping each value in between. The place in the text, the depth and the first failure are
 * shared by all the reading methods. False from NextMember or NextItem means either the end or a
 * failure, so the caller has to ask Failed() which it was.
 */
#include "history/Json.h"

#include <cstdio>

namespace brine {

namespace {

// Encodes one code point in one to four bytes: 0xE9 becomes 0xC3 0xA9.
void PutUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// Keeps the first reason, so callers further out can fail again on the way back without hiding the
// cause. It returns false for use in a return statement.
bool JsonReader::Fail(std::string_view reason) {
    if (why_.empty()) {
        why_ = reason;
    }
    return false;
}

bool JsonReader::Enter(char open) {
    SkipSpace();
    if (Failed()) {
        return false;
    }
    if (at_ == text_.size()) {
        return Fail("cut short");
    }
    if (text_[at_] != open) {
        return Fail("not a value");
    }
    // Checked before the depth is raised, so depth_ never passes kDeepest. This also bounds the
    // recursion in Skip.
    if (depth_ >= kDeepest) {
        return Fail("nested too deep");
    }
    ++at_;
    ++depth_;
    // Each level has a bit in started_ that tells whether it has had an item. It must be cleared
    // on entry, as an earlier sibling may have left it set: in [[1],[2]] the second inner array
    // would otherwise want a comma before the 2.
    started_ &= ~(std::uint64_t{1} << depth_ % 64);
    return true;
}

bool JsonReader::BeginObject() {
    return Enter('{');
}

bool JsonReader::BeginArray() {
    return Enter('[');
}

// Steps to the next item, or over the closing character and out of the level. A value the caller
// left unread makes the next call fail, because no comma stands there.
bool JsonReader::Another(char close) {
    SkipSpace();
    if (Failed()) {
        return false;
    }
    const std::uint64_t bit = std::uint64_t{1} << depth_ % 64;
    const bool first = (started_ & bit) == 0;
    if (at_ < text_.size() && text_[at_] == close) {
        ++at_;
        --depth_;
        return false;
    }
    if (!first) {
        if (at_ == text_.size() || text_[at_] != ',') {
            return Fail(close == '}' ? "an object not closed" : "an array not closed");
        }
        // What follows the comma is not looked at here: in {"a":1,} NextMember then finds no name
        // and fails.
        ++at_;
    }
    started_ |= bit;
    return true;
}

bool JsonReader::NextMember(std::string_view& name, std::string& room) {
    if (!Another('}')) {
        return false;
    }
    SkipSpace();
    if (at_ == text_.size() || text_[at_] != '"') {
        return Fail("a member without a name");
    }
    // A name PlainString does not take is decoded by String into `room`, and `name` then points
    // into `room`. Such a name holds only until `room` is changed, so copy it if it is needed
    // longer.
    if (!PlainString(name)) {
        if (!String(room)) {
            return false;
        }
        name = room;
    }
    SkipSpace();
    if (at_ == text_.size() || text_[at_] != ':') {
        return Fail("a member without a value");
    }
    ++at_;
    return true;
}

bool JsonReader::NextItem() {
    return Another(']');
}

bool JsonReader::Hex4(unsigned& code) {
    // at_ never passes the end, so the subtraction cannot wrap.
    if (text_.size() - at_ < 4) {
        return Fail("cut short");
    }
    code = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = text_[at_++];
        code <<= 4;
        if (c >= '0' && c <= '9') {
            code |= static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            code |= static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            code |= static_cast<unsigned>(c - 'A' + 10);
        } else {
            return Fail("a bad escape");
        }
    }
    return true;
}

// Decodes into `out`, replacing what it held. After a failure `out` may hold the part decoded so
// far.
bool JsonReader::String(std::string& out) {
    if (Next() != Kind::String) {
        return Fail(at_ == text_.size() ? "cut short" : "not a value");
    }
    ++at_;  // the opening quote
    out.clear();
    while (at_ < text_.size()) {
        // The plain run up to the next quote, escape or control character, in one piece.
        std::size_t end = at_;
        while (end < text_.size() && text_[end] != '"' && text_[end] != '\\' &&
               static_cast<unsigned char>(text_[end]) >= 0x20) {
            ++end;
        }
        out.append(text_.substr(at_, end - at_));
        at_ = end;
        if (at_ == text_.size()) {
            break;
        }
        const char c = text_[at_++];
        if (c == '"') {
            return true;
        }
        if (c != '\\') {
            return Fail("a control character in a string");
        }
        if (at_ == text_.size()) {
            break;
        }
        const char e = text_[at_++];
        switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = 0;
                if (!Hex4(code)) {
                    return false;
                }
                if (code >= 0xD800 && code < 0xDC00 && text_.substr(at_, 2) == "\\u") {
                    at_ += 2;
                    unsigned low = 0;
                    if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                        return Fail("a bad surrogate pair");
                    }
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                PutUtf8(out, code);
                break;
            }
            default:
                return Fail("a bad escape");
        }
    }
    return Fail("a string not closed");
}

// Compares only the word's own length. Letters right after it are met by the next read, which
// finds no comma, closing character or end.
bool JsonReader::Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) {
        return Fail("not a value");
    }
    at_ += word.size();
    return true;
}

// Passes over one value of any kind but still checks it in full, unlike PassArray. The loops end
// both at the closing character and on a failure, so Failed() decides the result.
bool JsonReader::Skip() {
    std::string scratch;
    std::string_view name;
    std::string_view number;
    switch (Next()) {
        case Kind::Object:
            if (!BeginObject()) {
                return false;
            }
            while (NextMember(name, scratch)) {
                if (!Skip()) {
                    return false;
                }
            }
            return !Failed();
        case Kind::Array:
            if (!BeginArray()) {
                return false;
            }
            while (NextItem()) {
                if (!Skip()) {
                    return false;
                }
            }
            return !Failed();
        case Kind::String:
            return String(scratch);
        case Kind::Number:
            return Number(number);
        case Kind::Boolean:
            return Word(text_[at_] == 't' ? "true" : "false");
        case Kind::Null:
            return Word("null");
        case Kind::None:
            break;
    }
    return Fail(at_ == text_.size() ? "cut short" : "not a value");
}

// Finds the end of an array by matching square brackets alone, which is quicker than Skip but
// checks neither commas, braces nor values: [1 2}] passes. at_ moves only on success, and depth_
// stays as it was, since the array is never entered.
bool JsonReader::PassArray() {
    SkipSpace();
    if (Failed() || at_ == text_.size() || text_[at_] != '[') {
        return Fail(at_ == text_.size() ? "cut short" : "not a value");
    }
    int depth = 0;
    for (std::size_t i = at_; i < text_.size(); ++i) {
        const char c = text_[i];
        if (c == '[') {
            // Counts from the depth already entered, so nested arrays meet the same limit as in
            // Enter. Objects inside do not count here.
            if (depth_ + ++depth > kDeepest) {
                return Fail("nested too deep");
            }
        } else if (c == ']') {
            if (--depth == 0) {
                at_ = i + 1;
                return true;
            }
        } else if (c == '"') {
            // To the closing quote; an escape takes the character after it.
            for (++i; i < text_.size() && text_[i] != '"'; ++i) {
                i += text_[i] == '\\' ? 1 : 0;
            }
        }
    }
    return Fail("cut short");
}

// Call it after the outermost value: without it, text following a whole value would go unnoticed.
bool JsonReader::AtEnd() {
    SkipSpace();
    if (!Failed() && at_ != text_.size()) {
        Fail("more after the value");
    }
    return !Failed();
}

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: the bytes of a non-ASCII character would
                // be negative there and be taken for control characters. The escape takes six
                // characters and a terminator, which fits in eight.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

}  // namespace brine
