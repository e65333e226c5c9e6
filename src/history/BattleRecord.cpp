#include "history/BattleRecord.h"

#include <algorithm>
#include <charconv>

#include "history/Json.h"

namespace brine {

namespace {

constexpr std::array<std::string_view, kEventKinds> kKindNames{
    "own-hit",  "enemy-hit",  "own-rock",   "enemy-rock",   "ram",
    "undo-own", "undo-enemy", "own-vessel", "enemy-vessel", "outside"};

std::string Ship(const RecordedShip& ship) {
    return "{\"vessel\":" + JsonString(ship.vessel) + ",\"max\":" + ExactDecimal(ship.max) +
           ",\"ballDamage\":" + ExactDecimal(ship.ballDamage) +
           ",\"damage\":" + ExactDecimal(ship.damage) + ",\"hits\":" + std::to_string(ship.hits) +
           ",\"rocks\":" + std::to_string(ship.rocks) + ",\"rams\":" + std::to_string(ship.rams) +
           "}";
}

// Reads the members of a JSON object by name, noting the ones it was not asked for.
class Members {
  public:
    explicit Members(const JsonValue& object) : object_(object), used_(object.members.size()) {}

    const JsonValue* Get(std::string_view name) {
        for (std::size_t i = 0; i < object_.members.size(); ++i) {
            if (object_.members[i].name == name) {
                used_[i] = true;
                return &object_.members[i].value;
            }
        }
        return nullptr;
    }
    bool AllUsed() const {
        return std::all_of(used_.begin(), used_.end(), [](bool u) { return u; });
    }

  private:
    const JsonValue& object_;
    std::vector<bool> used_;
};

std::optional<std::int64_t> Whole(const JsonValue* value) {
    if (value == nullptr || value->kind != JsonValue::Kind::Number) {
        return std::nullopt;
    }
    std::int64_t number = 0;
    const std::string& t = value->text;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), number);
    if (error != std::errc() || end != t.data() + t.size()) {
        return std::nullopt;
    }
    return number;
}

std::optional<Extended> Figure(const JsonValue* value) {
    if (value == nullptr || value->kind != JsonValue::Kind::Number) {
        return std::nullopt;
    }
    return ParseExactDecimal(value->text);
}

const std::string* Text(const JsonValue* value) {
    return value != nullptr && value->kind == JsonValue::Kind::String ? &value->text : nullptr;
}

bool ReadShip(const JsonValue* value, RecordedShip& ship, bool& unknown) {
    if (value == nullptr || value->kind != JsonValue::Kind::Object) {
        return false;
    }
    Members m(*value);
    const std::string* vessel = Text(m.Get("vessel"));
    const auto max = Figure(m.Get("max"));
    const auto ball = Figure(m.Get("ballDamage"));
    const auto damage = Figure(m.Get("damage"));
    const auto hits = Whole(m.Get("hits"));
    const auto rocks = Whole(m.Get("rocks"));
    const auto rams = Whole(m.Get("rams"));
    if (vessel == nullptr || !max || !ball || !damage || !hits || !rocks || !rams) {
        return false;
    }
    ship = RecordedShip{*vessel, *max, *ball, *damage, *hits, *rocks, *rams};
    unknown = unknown || !m.AllUsed();
    return true;
}

bool ReadEvent(const JsonValue& value, RecordedEvent& event) {
    if (value.kind != JsonValue::Kind::Array || value.items.size() != 4) {
        return false;
    }
    const auto time = Whole(&value.items[0]);
    const std::string* kind = Text(&value.items[1]);
    const auto own = Figure(&value.items[2]);
    const auto enemy = Figure(&value.items[3]);
    const auto known = kind != nullptr ? KindNamed(*kind) : std::nullopt;
    if (!time || !known || !own || !enemy) {
        return false;
    }
    event = RecordedEvent{*time, *known, *own, *enemy};
    return true;
}

}  // namespace

std::string_view KindName(EventKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<EventKind> KindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (kKindNames[i] == name) {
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

std::int64_t BattleRecord::EventCount() const {
    std::int64_t total = 0;
    for (const std::int64_t count : counts) {
        total += count;
    }
    return total;
}

Extended BattleRecord::HighestPercent(bool ownShip) const {
    const RecordedShip& ship = ownShip ? own : enemy;
    Extended highest = ship.Percent();
    for (const RecordedEvent& e : events) {
        highest = std::max(highest, PercentOf(ownShip ? e.ownDamage : e.enemyDamage, ship.max));
    }
    return highest;
}

std::string EncodeBattle(const BattleRecord& b) {
    std::string line = "{\"format\":" + std::to_string(BattleRecord::kFormat) +
                       ",\"folder\":" + JsonString(b.folderKey) +
                       ",\"start\":" + std::to_string(b.startMs) +
                       ",\"end\":" + std::to_string(b.endMs) + ",\"own\":" + Ship(b.own) +
                       ",\"enemy\":" + Ship(b.enemy) + ",\"counts\":{";
    for (std::size_t i = 0; i < kEventKinds; ++i) {
        line += (i == 0 ? "" : ",") + JsonString(kKindNames[i]) + ":" + std::to_string(b.counts[i]);
    }
    line += "},\"report\":" + JsonString(b.report) + ",\"events\":[";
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
                                         bool& unknownFields) {
    std::string jsonWhy;
    const std::optional<JsonValue> value = ParseJson(line, jsonWhy);
    if (!value || value->kind != JsonValue::Kind::Object) {
        why = value ? "not a battle" : "damaged (" + jsonWhy + ")";
        return std::nullopt;
    }
    Members m(*value);
    const auto format = Whole(m.Get("format"));
    if (!format) {
        why = "not a battle";
        return std::nullopt;
    }
    if (*format != BattleRecord::kFormat) {
        why = "of a format this version does not know (" + std::to_string(*format) + ")";
        return std::nullopt;
    }
    BattleRecord b;
    const std::string* folder = Text(m.Get("folder"));
    const auto start = Whole(m.Get("start"));
    const auto end = Whole(m.Get("end"));
    const JsonValue* counts = m.Get("counts");
    const std::string* report = Text(m.Get("report"));
    const JsonValue* events = m.Get("events");
    const auto leftOut = Whole(m.Get("eventsLeftOut"));
    bool unknown = false;
    if (folder == nullptr || !start || !end || report == nullptr || !leftOut || counts == nullptr ||
        counts->kind != JsonValue::Kind::Object || events == nullptr ||
        events->kind != JsonValue::Kind::Array || !ReadShip(m.Get("own"), b.own, unknown) ||
        !ReadShip(m.Get("enemy"), b.enemy, unknown)) {
        why = "a member is missing or malformed";
        return std::nullopt;
    }
    b.folderKey = *folder;
    b.startMs = *start;
    b.endMs = *end;
    b.report = *report;
    b.eventsLeftOut = *leftOut;
    for (const auto& [name, count] : counts->members) {
        const auto kind = KindNamed(name);
        const auto number = Whole(&count);
        if (!number) {
            why = "a count is malformed";
            return std::nullopt;
        }
        if (kind) {
            b.counts[static_cast<std::size_t>(*kind)] = *number;
        } else {
            unknown = true;
        }
    }
    b.events.reserve(events->items.size());
    for (const JsonValue& item : events->items) {
        RecordedEvent event;
        if (!ReadEvent(item, event)) {
            why = "an event is malformed";
            return std::nullopt;
        }
        b.events.push_back(event);
    }
    unknownFields = unknown || !m.AllUsed();
    return b;
}

}  // namespace brine
