#include "history/BattleRecord.h"

#include <algorithm>

#include "history/Json.h"
#include "model/FigureBounds.h"

namespace brine {

namespace {

std::string Ship(const RecordedShip& ship) {
    return "{\"vessel\":" + JsonString(ship.vessel) + ",\"max\":" + ExactDecimal(ship.max) +
           ",\"ballDamage\":" + ExactDecimal(ship.ballDamage) +
           ",\"damage\":" + ExactDecimal(ship.damage) + ",\"hits\":" + std::to_string(ship.hits) +
           ",\"rocks\":" + std::to_string(ship.rocks) + ",\"rams\":" + std::to_string(ship.rams) +
           "}";
}

// A whole number in 64 bits, as from_chars reads it, in a loop the compiler sees through.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    text.remove_prefix(negative ? 1 : 0);
    while (text.size() > 1 && text[0] == '0') {
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 19) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    }
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    if (magnitude > limit) {
        return std::nullopt;
    }
    return negative ? static_cast<std::int64_t>(0 - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

// Reads one battle line member by member as the reader meets them. A member of a shape this
// version does not expect is passed over whole and noted, so that a line damaged as JSON is
// told apart from one of another format or with a malformed member, in that order.
class BattleReader {
  public:
    BattleReader(std::string_view line, EventReading reading) : json_(line), reading_(reading) {}

    std::optional<BattleRecord> Read(std::string& why, bool& unknownFields) {
        if (json_.Next() != JsonReader::Kind::Object) {
            why = json_.Skip() && json_.AtEnd() ? "not a battle" : "damaged (" + json_.Why() + ")";
            return std::nullopt;
        }
        json_.BeginObject();
        std::string_view name;
        while (json_.NextMember(name, room_)) {
            if (!Member(name)) {
                json_.Skip();
            }
        }
        if (!json_.AtEnd()) {
            why = "damaged (" + json_.Why() + ")";
            return std::nullopt;
        }
        if (!format_) {
            why = "not a battle";
            return std::nullopt;
        }
        if (*format_ != BattleRecord::kFormat) {
            why = "of a format this version does not know (" + std::to_string(*format_) + ")";
            return std::nullopt;
        }
        if (memberMalformed_ || seen_ != kAllMembers) {
            why = "a member is missing or malformed";
            return std::nullopt;
        }
        if (countMalformed_) {
            why = "a count is malformed";
            return std::nullopt;
        }
        if (eventMalformed_) {
            why = "an event is malformed";
            return std::nullopt;
        }
        if (const std::string out = battle_.OutOfBounds(); !out.empty()) {
            why = "out of range (" + out + ")";
            return std::nullopt;
        }
        unknownFields = unknown_;
        return std::move(battle_);
    }

  private:
    enum Seen : unsigned {
        kFolder = 1,
        kStart = 2,
        kEnd = 4,
        kOwn = 8,
        kEnemy = 16,
        kCounts = 32,
        kReport = 64,
        kEvents = 128,
        kLeftOut = 256,
    };
    static constexpr unsigned kAllMembers = 511;

    JsonReader json_;
    EventReading reading_;
    BattleRecord battle_;
    std::optional<std::int64_t> format_;
    unsigned seen_ = 0;
    bool formatSeen_ = false;
    bool reachedSeen_ = false;
    bool unknown_ = false;
    bool memberMalformed_ = false;
    bool countMalformed_ = false;
    bool eventMalformed_ = false;
    std::string text_;  // room for strings read
    std::string room_;  // and for names with escapes

    // A known member's first occurrence; false to have it passed over (unknown, or repeated).
    bool Member(std::string_view name) {
        if (name == "format") {
            if (formatSeen_) {
                unknown_ = true;
                return false;
            }
            formatSeen_ = true;
            std::int64_t format = 0;
            if (Whole(format)) {
                format_ = format;
            }
            return true;
        }
        if (name == "reached") {
            // Known, and read only where it stands for the events.
            if (reachedSeen_) {
                unknown_ = true;
                return false;
            }
            reachedSeen_ = true;
            if (reading_ == EventReading::All) {
                return false;
            }
            std::array<Extended, 2> reached{};
            if (Reached(reached)) {
                battle_.reached = reached;
            }
            return true;
        }
        static constexpr std::pair<std::string_view, Seen> kMembers[] = {
            {"folder", kFolder}, {"start", kStart},   {"end", kEnd},
            {"own", kOwn},       {"enemy", kEnemy},   {"counts", kCounts},
            {"report", kReport}, {"events", kEvents}, {"eventsLeftOut", kLeftOut}};
        for (const auto& [known, bit] : kMembers) {
            if (name != known) {
                continue;
            }
            if ((seen_ & bit) != 0) {
                unknown_ = true;
                return false;
            }
            seen_ |= bit;
            memberMalformed_ = !Value(bit) || memberMalformed_;
            return true;
        }
        unknown_ = true;
        return false;
    }

    // Each reading below takes one value whole, whatever its shape: false when it is not the
    // shape asked for (or the reader met a fault).

    bool Value(Seen member) {
        switch (member) {
            case kFolder:
                return Text(battle_.folderKey);
            case kReport:
                return Text(battle_.report);
            case kStart:
                return Whole(battle_.startMs);
            case kEnd:
                return Whole(battle_.endMs);
            case kLeftOut:
                return Whole(battle_.eventsLeftOut);
            case kOwn:
                return Ship(battle_.own);
            case kEnemy:
                return Ship(battle_.enemy);
            case kCounts:
                return Counts();
            case kEvents:
                return Events();
        }
        return false;
    }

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

    bool Ship(RecordedShip& ship) {
        if (!Is(JsonReader::Kind::Object)) {
            return false;
        }
        json_.BeginObject();
        unsigned seen = 0;
        bool whole = true;
        std::string_view name;
        while (json_.NextMember(name, room_)) {
            static constexpr std::string_view kShip[] = {"vessel", "max",   "ballDamage", "damage",
                                                         "hits",   "rocks", "rams"};
            const auto known = std::find(std::begin(kShip), std::end(kShip), name);
            const unsigned bit = 1u << (known - std::begin(kShip));
            if (known == std::end(kShip) || (seen & bit) != 0) {
                unknown_ = true;
                json_.Skip();
                continue;
            }
            seen |= bit;
            bool read = false;
            switch (known - std::begin(kShip)) {
                case 0:
                    read = Text(ship.vessel);
                    break;
                case 1:
                    read = Figure(ship.max);
                    break;
                case 2:
                    read = Figure(ship.ballDamage);
                    break;
                case 3:
                    read = Figure(ship.damage);
                    break;
                case 4:
                    read = Whole(ship.hits);
                    break;
                case 5:
                    read = Whole(ship.rocks);
                    break;
                default:
                    read = Whole(ship.rams);
            }
            whole = whole && read;
        }
        return !json_.Failed() && whole && seen == 127;
    }

    bool Counts() {
        if (!Is(JsonReader::Kind::Object)) {
            return false;
        }
        json_.BeginObject();
        std::string_view name;
        while (json_.NextMember(name, room_)) {
            std::int64_t count = 0;
            if (!Whole(count)) {
                countMalformed_ = true;
                continue;
            }
            if (const auto kind = KindNamed(name)) {
                battle_.counts[static_cast<std::size_t>(*kind)] = count;
            } else {
                unknown_ = true;
            }
        }
        return !json_.Failed();
    }

    // [own, enemy]; false, with nothing kept, for any other shape.
    bool Reached(std::array<Extended, 2>& reached) {
        if (!Is(JsonReader::Kind::Array)) {
            return false;
        }
        json_.BeginArray();
        std::size_t parts = 0;
        bool whole = true;
        while (json_.NextItem()) {
            if (parts < reached.size()) {
                whole = Figure(reached[parts]) && whole;
            } else {
                json_.Skip();
            }
            ++parts;
        }
        return !json_.Failed() && whole && parts == reached.size();
    }

    bool Events() {
        if (!Is(JsonReader::Kind::Array)) {
            return false;
        }
        if (battle_.reached) {
            return json_.PassArray();
        }
        json_.BeginArray();
        // Room grows with the events read, never from what the line claims; past the most a
        // battle records, the rest are passed over.
        while (json_.NextItem()) {
            if (battle_.events.size() == kMostEvents) {
                json_.Skip();
                continue;
            }
            RecordedEvent event;
            if (!WrittenEvent(event) && !Event(event)) {
                eventMalformed_ = true;
                continue;
            }
            std::vector<RecordedEvent>& events = battle_.events;
            if (events.size() == events.capacity()) {
                events.reserve(std::min(std::max<std::size_t>(64, 2 * events.size()), kMostEvents));
            }
            events.push_back(event);
        }
        return !json_.Failed();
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
};

}  // namespace

std::optional<EventKind> KindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kEventKindNames.size(); ++i) {
        const std::string_view known = kEventKindNames[i];
        if (known.size() == name.size() && known[0] == name[0] && known == name) {
            return static_cast<EventKind>(i);
        }
    }
    return std::nullopt;
}

Extended RecordedShip::Percent() const {
    return PercentOf(damage, max);
}

Extended RecordedShip::Balls() const {
    return ballDamage > 0 ? Divide(damage, ballDamage) : 0;
}

bool RecordedEvent::InBounds() const {
    return IsTime(timeMs) && IsShowableDamage(ownDamage) && IsShowableDamage(enemyDamage);
}

bool RecordedShip::InBounds() const {
    return IsVesselFigure(max) && IsVesselFigure(ballDamage) && IsShowableDamage(damage) &&
           IsCount(hits) && IsCount(rocks) && IsCount(rams);
}

std::string BattleRecord::OutOfBounds() const {
    // A clock set back during a battle ends it before its start: that is no fault.
    if (!IsTime(startMs) || !IsTime(endMs)) {
        return "a time";
    }
    if (!own.InBounds() || !enemy.InBounds()) {
        return "a ship's figure";
    }
    if (!std::all_of(counts.begin(), counts.end(), IsCount) || !IsCount(eventsLeftOut) ||
        events.size() > kMostEvents) {
        return "a count";
    }
    if (!std::all_of(events.begin(), events.end(),
                     [](const RecordedEvent& e) { return e.InBounds(); })) {
        return "an event's figure";
    }
    if (reached && !(IsShowableDamage((*reached)[0]) && IsShowableDamage((*reached)[1]))) {
        return "a damage reached";
    }
    return {};
}

std::int64_t BattleRecord::EventCount() const {
    std::int64_t total = 0;
    for (const std::int64_t count : counts) {
        total += count;
    }
    return total;
}

// The percent is monotonic in the damage (each step rounds monotonically), rising with it for a
// positive maximum and falling for a negative one: the extreme damage gives the highest percent.
Extended BattleRecord::Reached(bool ownShip) const {
    if (reached) {
        return (*reached)[ownShip ? 0 : 1];
    }
    const RecordedShip& ship = ownShip ? own : enemy;
    const bool rising = ship.max > 0;
    Extended extreme = ship.damage;
    for (const RecordedEvent& e : events) {
        const Extended damage = ownShip ? e.ownDamage : e.enemyDamage;
        extreme = rising ? std::max(extreme, damage) : std::min(extreme, damage);
    }
    return extreme;
}

Extended BattleRecord::HighestPercent(bool ownShip) const {
    return PercentOf(Reached(ownShip), (ownShip ? own : enemy).max);
}

std::string EncodeBattle(const BattleRecord& b) {
    std::string line = "{\"format\":" + std::to_string(BattleRecord::kFormat) +
                       ",\"folder\":" + JsonString(b.folderKey) +
                       ",\"start\":" + std::to_string(b.startMs) +
                       ",\"end\":" + std::to_string(b.endMs) + ",\"own\":" + Ship(b.own) +
                       ",\"enemy\":" + Ship(b.enemy) + ",\"counts\":{";
    for (std::size_t i = 0; i < kEventKinds; ++i) {
        line += (i == 0 ? "" : ",") + JsonString(kEventKindNames[i]) + ":" +
                std::to_string(b.counts[i]);
    }
    line += "},\"report\":" + JsonString(b.report) + ",\"reached\":[" +
            ExactDecimal(b.Reached(true)) + "," + ExactDecimal(b.Reached(false)) + "],\"events\":[";
    for (std::size_t i = 0; i < b.events.size(); ++i) {
        const RecordedEvent& e = b.events[i];
        line += (i == 0 ? "[" : ",[") + std::to_string(e.timeMs) + ",\"" +
                std::string(KindName(e.kind)) + "\"," + ExactDecimal(e.ownDamage) + "," +
                ExactDecimal(e.enemyDamage) + "]";
    }
    line += "],\"eventsLeftOut\":" + std::to_string(b.eventsLeftOut) + "}";
    return line;
}

std::optional<BattleRecord> DecodeBattle(std::string_view line, std::string& why,
                                         bool& unknownFields, EventReading reading) {
    return BattleReader(line, reading).Read(why, unknownFields);
}

}  // namespace brine
