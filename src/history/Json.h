// The little of JSON the battle history needs: a reader that walks one value in place, and
// texts written as JSON strings. The reader builds nothing: a caller takes the members and items
// it knows and skips the rest, and numbers keep their text, so a damage reads back to its last
// bit and a history of thousands of battles reads at the speed of its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brine {

class JsonReader {
  public:
    enum class Kind { Null, Boolean, Number, String, Array, Object, None };

    explicit JsonReader(std::string_view text) : text_(text) {}

    // The kind of the value that comes next; None where no value can start (or after a fault).
    Kind Next() {
        SkipSpace();
        if (Failed() || at_ == text_.size()) {
            return Kind::None;
        }
        switch (text_[at_]) {
            case '{':
                return Kind::Object;
            case '[':
                return Kind::Array;
            case '"':
                return Kind::String;
            case 't':
            case 'f':
                return Kind::Boolean;
            case 'n':
                return Kind::Null;
            default:
                return InNumber(text_[at_]) ? Kind::Number : Kind::None;
        }
    }

    // Enters the object or array that comes next; false (a fault) when it is none.
    bool BeginObject();
    bool BeginArray();
    // Inside an object: true with the next member's name, its colon taken; false at the
    // object's end, which is taken, or at a fault. The name stands in the text, or in `room`
    // where it has escapes; it is good until the next call.
    bool NextMember(std::string_view& name, std::string& room);
    // Inside an array: true when another item follows; false at the array's end, which is
    // taken, or at a fault.
    bool NextItem();

    // Takes a value of that kind; false (a fault) for any other.
    bool Number(std::string_view& text) {
        SkipSpace();
        const std::size_t start = at_;
        while (at_ < text_.size() && InNumber(text_[at_])) {
            ++at_;
        }
        if (at_ == start || Failed()) {
            return Fail(at_ == text_.size() ? "cut short" : "not a value");
        }
        text = text_.substr(start, at_ - start);
        return true;
    }
    bool String(std::string& utf8);
    // The text from the next value on, for a caller that reads a number itself and then says
    // how many characters it took.
    std::string_view Ahead() {
        SkipSpace();
        return text_.substr(at_);
    }
    void Took(std::size_t count) { at_ += count; }

    // A character that may stand in a number.
    static bool InNumber(char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    }

    // A string without escapes, as it stands in the text; false, with nothing taken, for any
    // other value (then String reads it).
    bool PlainString(std::string_view& text) {
        SkipSpace();
        if (at_ == text_.size() || text_[at_] != '"') {
            return false;
        }
        std::size_t end = at_ + 1;
        while (end < text_.size() && text_[end] != '"' && text_[end] != '\\' &&
               static_cast<unsigned char>(text_[end]) >= 0x20) {
            ++end;
        }
        if (end == text_.size() || text_[end] != '"') {
            return false;
        }
        text = text_.substr(at_ + 1, end - at_ - 1);
        at_ = end + 1;
        return true;
    }
    // What is left of the text, unread.
    std::string_view Rest() const { return text_.substr(at_); }
    // Takes any value whole, nested up to the same depth.
    bool Skip();
    // Takes the array that comes next by its brackets alone, minding strings: its items are
    // neither read nor checked, so that a long array is passed at the speed of its bytes. False
    // (a fault) when no array comes or it is cut short.
    bool PassArray();

    // True when only white space is left and nothing was amiss.
    bool AtEnd();
    bool Failed() const { return !why_.empty(); }
    // What was amiss, in a few words.
    const std::string& Why() const { return why_; }

  private:
    static constexpr int kDeepest = 64;

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
    // One bit a level: whether the container there has had an item or member yet.
    std::uint64_t started_ = 0;
    std::string why_;

    bool Fail(std::string_view reason);
    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }
    bool Enter(char open);
    // Before the next item or member: the comma, unless it is the first; false at `close`.
    bool Another(char close);
    bool Word(std::string_view word);
    bool Hex4(unsigned& code);
};

// A UTF-8 text as a JSON string, quotes included; control characters escaped.
std::string JsonString(std::string_view utf8);

}  // namespace brine
