// The values of a battle's line as the history reader takes them, each read whole where it
// stands: texts, whole numbers, exact figures and events. Each takes one value whatever its
// shape, and is false when it is not the shape asked for (or the reader met a fault).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "history/BattleRecord.h"
#include "history/Json.h"

namespace brine {

// A whole number in 64 bits, as from_chars reads it; none for any other text.
std::optional<std::int64_t> WholeNumber(std::string_view text);

class RecordValues {
  public:
    explicit RecordValues(JsonReader& json) : json_(json) {}

    // Passes over a value of another kind than `kind`; true when it is of that kind.
    bool Is(JsonReader::Kind kind) {
        if (json_.Next() == kind) {
            return true;
        }
        json_.Skip();
        return false;
    }

    bool Text(std::string& to) { return Is(JsonReader::Kind::String) && json_.String(to); }

    // Numbers are read where they stand, in one pass; one in any other form than the usual is
    // taken whole and read as such.
    bool Whole(std::int64_t& to) {
        if (!Is(JsonReader::Kind::Number)) {
            return false;
        }
        const std::string_view ahead = json_.Ahead();
        const std::size_t start = ahead[0] == '-' ? 1 : 0;
        std::size_t end = start;
        std::uint64_t magnitude = 0;
        while (end < ahead.size() && end - start < 18 && ahead[end] >= '0' && ahead[end] <= '9') {
            magnitude = magnitude * 10 + static_cast<unsigned>(ahead[end++] - '0');
        }
        if (end > start && (end == ahead.size() || !JsonReader::InNumber(ahead[end]))) {
            json_.Took(end);
            to = start == 1 ? -static_cast<std::int64_t>(magnitude)
                            : static_cast<std::int64_t>(magnitude);
            return true;
        }
        std::string_view number;
        json_.Number(number);
        const auto whole = WholeNumber(number);
        to = whole.value_or(0);
        return whole.has_value();
    }

    bool Figure(Extended& to) {
        if (!Is(JsonReader::Kind::Number)) {
            return false;
        }
        const std::string_view ahead = json_.Ahead();
        std::size_t length = 0;
        const std::optional<Extended> plain = ParsePlainDecimalPrefix(ahead, length);
        if (plain && (length == ahead.size() || !JsonReader::InNumber(ahead[length]))) {
            json_.Took(length);
            to = *plain;
            return true;
        }
        std::string_view number;
        json_.Number(number);
        const auto figure = ParseExactDecimal(number);
        to = figure.value_or(0);
        return figure.has_value();
    }

    // An event as this program writes it, [time,"kind",own,enemy] with nothing between, read
    // in one pass; false, with nothing taken, for any other way of writing it.
    bool WrittenEvent(RecordedEvent& event) {
        const std::string_view a = json_.Ahead();
        std::size_t i = 1;
        if (a.empty() || a[0] != '[') {
            return false;
        }
        const bool negative = i < a.size() && a[i] == '-';
        i += negative ? 1 : 0;
        const std::size_t digits = i;
        std::uint64_t time = 0;
        while (i < a.size() && i - digits < 18 && a[i] >= '0' && a[i] <= '9') {
            time = time * 10 + static_cast<unsigned>(a[i++] - '0');
        }
        if (i == digits || a.substr(i, 2) != ",\"") {
            return false;
        }
        const std::size_t name = i + 2;
        const std::size_t quote = a.find('"', name);
        if (quote == std::string_view::npos) {
            return false;
        }
        const std::optional<EventKind> kind = KindNamed(a.substr(name, quote - name));
        i = quote + 1;
        std::size_t length = 0;
        std::optional<Extended> own;
        std::optional<Extended> enemy;
        if (!kind || a.substr(i, 1) != "," ||
            !(own = ParsePlainDecimalPrefix(a.substr(i + 1), length)) ||
            a.substr(i + 1 + length, 1) != ",") {
            return false;
        }
        i += 2 + length;
        if (!(enemy = ParsePlainDecimalPrefix(a.substr(i), length)) ||
            a.substr(i + length, 1) != "]") {
            return false;
        }
        json_.Took(i + length + 1);
        event = RecordedEvent{
            negative ? -static_cast<std::int64_t>(time) : static_cast<std::int64_t>(time), *kind,
            *own, *enemy};
        return true;
    }

    // [time, "kind", own damage, enemy damage].
    bool Event(RecordedEvent& event) {
        if (!Is(JsonReader::Kind::Array)) {
            return false;
        }
        json_.BeginArray();
        int parts = 0;
        bool whole = true;
        while (json_.NextItem()) {
            bool read = false;
            switch (parts++) {
                case 0:
                    read = Whole(event.timeMs);
                    break;
                case 1: {
                    std::string_view name;
                    const std::optional<EventKind> kind =
                        json_.PlainString(name) ? KindNamed(name)
                                                : (Text(text_) ? KindNamed(text_) : std::nullopt);
                    event.kind = kind.value_or(EventKind::OwnHit);
                    read = kind.has_value();
                    break;
                }
                case 2:
                    read = Figure(event.ownDamage);
                    break;
                case 3:
                    read = Figure(event.enemyDamage);
                    break;
                default:
                    json_.Skip();
            }
            whole = whole && read;
        }
        return !json_.Failed() && whole && parts == 4;
    }

  private:
    JsonReader& json_;
    std::string text_;  // room for strings read
};

}  // namespace brine
