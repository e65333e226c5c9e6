/*
 * Turns one line of JSON into a BattleRecord in a single pass, without building a tree first. Read
 * walks the outer members and hands each to Member, which sends the value on to the reading for
 * its shape; these fill battle_ directly. Malformed values only set flags on the way, and the
 * verdict is given after the whole line has been read, so the reason does not depend on which
 * fault came first. A reader serves one line, since its flags are not reset and the battle is
 * moved out at the end.
 */
#include <algorithm>

#include "history/BattleRecord.h"
#include "history/Json.h"
#include "history/RecordValues.h"
#include "model/FigureBounds.h"

namespace brine {

namespace {

// Reads one battle line member by member as the reader meets them. A member of a shape this
// version does not expect is passed over whole and noted, so that a line damaged as JSON is
// told apart from one of another format or with a malformed member, in that order.
class BattleReader {
  public:
    BattleReader(std::string_view line, EventReading reading) : json_(line), reading_(reading) {}

    std::optional<BattleRecord> Read(std::string& why, bool& unknownFields) {
        if (json_.Next() != JsonReader::Kind::Object) {
            // A line that is sound JSON but no object, such as 42, is "not a battle"; one that
            // cannot be skipped to its end is damaged.
            why = json_.Skip() && json_.AtEnd() ? "not a battle" : "damaged (" + json_.Why() + ")";
            return std::nullopt;
        }
        json_.BeginObject();
        std::string_view name;
        while (json_.NextMember(name, room_)) {
            // False means the value is still unread and must be skipped here; true means Member
            // has already consumed it, even if it was malformed.
            if (!Member(name)) {
                json_.Skip();
            }
        }
        // Tested before the flags, because a JSON fault inside a value also makes its reading fail
        // and would otherwise be reported as a malformed member.
        if (!json_.AtEnd()) {
            why = "damaged (" + json_.Why() + ")";
            return std::nullopt;
        }
        if (!format_) {
            why = "not a battle";
            return std::nullopt;
        }
        // Comes before the member checks: a line of another format may well lack members, and the
        // format is the more useful reason.
        if (*format_ != BattleRecord::kFormat) {
            why = "of a format this version does not know (" + std::to_string(*format_) + ")";
            return std::nullopt;
        }
        // The member "reached" has no bit in seen_, so a line without it still passes.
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
        // Written only on success; after a refusal the caller's flag keeps its old value.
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
    // The nine bits above added up: 1 + 2 + 4 + ... + 256 = 511. A new required member needs its
    // own bit and a new sum here.
    static constexpr unsigned kAllMembers = 511;

    JsonReader json_;
    // Built from json_, so it has to stay declared after it.
    RecordValues values_{json_};
    EventReading reading_;
    BattleRecord battle_;
    // Stays empty when the format is absent or no whole number; both end as "not a battle".
    std::optional<std::int64_t> format_;
    unsigned seen_ = 0;
    bool formatSeen_ = false;
    bool reachedSeen_ = false;
    bool unknown_ = false;
    bool memberMalformed_ = false;
    bool countMalformed_ = false;
    bool eventMalformed_ = false;
    // Shared by the nested objects, so an outer name held in it may be overwritten while a value
    // is read. Member therefore does not look at the name again after calling Value.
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
            if (values_.Whole(format)) {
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
            // The value is left to be skipped, but without setting unknown_, since the member is
            // known.
            if (reading_ == EventReading::All) {
                return false;
            }
            std::array<Extended, 2> reached{};
            // Read into a local first, so a malformed pair leaves battle_.reached empty and the
            // events are read instead of the line being refused. It spares the events only when it
            // stands before them, as EncodeBattle writes it.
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
            // A repeated member keeps its first value; the later one is skipped and counts as
            // unknown.
            if ((seen_ & bit) != 0) {
                unknown_ = true;
                return false;
            }
            seen_ |= bit;
            // Value stands left of the || so that it runs even after an earlier malformed member;
            // the other way round, its value would stay unread and the reader would lose its
            // place.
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
                return values_.Text(battle_.folderKey);
            case kReport:
                return values_.Text(battle_.report);
            case kStart:
                return values_.Whole(battle_.startMs);
            case kEnd:
                return values_.Whole(battle_.endMs);
            case kLeftOut:
                return values_.Whole(battle_.eventsLeftOut);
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

    // Needs all seven members, in whatever order; unknown and repeated ones are skipped and noted.
    bool Ship(RecordedShip& ship) {
        if (!values_.Is(JsonReader::Kind::Object)) {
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
            // The position in kShip gives both the bit and the case below: "damage" is at 3, so
            // its bit is 8. An unknown name gives position 7 and is turned away before its bit is
            // used.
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
                    read = values_.Text(ship.vessel);
                    break;
                case 1:
                    read = values_.Figure(ship.max);
                    break;
                case 2:
                    read = values_.Figure(ship.ballDamage);
                    break;
                case 3:
                    read = values_.Figure(ship.damage);
                    break;
                case 4:
                    read = values_.Whole(ship.hits);
                    break;
                case 5:
                    read = values_.Whole(ship.rocks);
                    break;
                default:
                    read = values_.Whole(ship.rams);
            }
            whole = whole && read;
        }
        // 127 is the sum of the seven bits, 1 to 64.
        return !json_.Failed() && whole && seen == 127;
    }

    // A bad count sets its own flag and does not fail the member, so that Read can name the count
    // as the reason. A kind the line does not mention stays at 0.
    bool Counts() {
        if (!values_.Is(JsonReader::Kind::Object)) {
            return false;
        }
        json_.BeginObject();
        std::string_view name;
        while (json_.NextMember(name, room_)) {
            std::int64_t count = 0;
            // The value is read before the name is looked up, so even an unknown kind must hold a
            // whole number.
            if (!values_.Whole(count)) {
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
        if (!values_.Is(JsonReader::Kind::Array)) {
            return false;
        }
        json_.BeginArray();
        std::size_t parts = 0;
        bool whole = true;
        while (json_.NextItem()) {
            if (parts < reached.size()) {
                // Figure stands left of the && so that the second item is read even when the first
                // was malformed.
                whole = values_.Figure(reached[parts]) && whole;
            } else {
                json_.Skip();
            }
            // Items past the second are counted too: [1,2,3] gives 3 parts and is refused.
            ++parts;
        }
        return !json_.Failed() && whole && parts == reached.size();
    }

    bool Events() {
        if (!values_.Is(JsonReader::Kind::Array)) {
            return false;
        }
        // With the reached damages in hand the events are passed over in one go, and a malformed
        // event among them does not refuse the battle.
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
            // Event gets its turn only when WrittenEvent refuses the item; the event is malformed
            // when both do.
            if (!values_.WrittenEvent(event) && !values_.Event(event)) {
                eventMalformed_ = true;
                // Reading goes on to the end of the array, so that JSON damage further along is
                // still found and reported first.
                continue;
            }
            std::vector<RecordedEvent>& events = battle_.events;
            if (events.size() == events.capacity()) {
                // Doubles from 64 up to 8192, then asks for 10000 instead of 16384, as no more
                // events than that are kept.
                events.reserve(std::min(std::max<std::size_t>(64, 2 * events.size()), kMostEvents));
            }
            events.push_back(event);
        }
        return !json_.Failed();
    }
};

}  // namespace

std::optional<BattleRecord> DecodeBattle(std::string_view line, std::string& why,
                                         bool& unknownFields, EventReading reading) {
    return BattleReader(line, reading).Read(why, unknownFields);
}

}  // namespace brine
