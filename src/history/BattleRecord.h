// One battle as the history keeps it: who fought, how it ended, and every event with its time
// and both ships' damage after it, exactly as the tally held it. Texts are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/EventKind.h"
#include "model/Extended.h"

namespace brine {

struct RecordedEvent {
    std::int64_t timeMs = 0;  // UTC, milliseconds since 1970
    EventKind kind = EventKind::OwnHit;
    Extended ownDamage = 0;
    Extended enemyDamage = 0;
    bool operator==(const RecordedEvent&) const = default;

    bool InBounds() const;
};

struct RecordedShip {
    std::string vessel;
    Extended max = 0;
    Extended ballDamage = 0;  // what one ball of the other ship does to it
    Extended damage = 0;      // when the battle ended
    // What the tally counted at the end: an undone event is no longer counted, nor is one
    // recorded while the ship was at its maximum.
    std::int64_t hits = 0;
    std::int64_t rocks = 0;
    std::int64_t rams = 0;
    bool operator==(const RecordedShip&) const = default;

    Extended Percent() const;  // the damage against the maximum
    Extended Balls() const;    // the damage in balls
    // Whether every figure lies where the tally's own do (FigureBounds).
    bool InBounds() const;
};

// Beyond this many events a battle counts on, but records no more of them.
inline constexpr std::size_t kMostEvents = 10000;

struct BattleRecord {
    static constexpr int kFormat = 1;

    std::string folderKey;  // the working folder's key: battles of two folders told apart
    std::int64_t startMs = 0;
    std::int64_t endMs = 0;
    RecordedShip own;
    RecordedShip enemy;
    std::array<std::int64_t, kEventKinds> counts{};
    std::string report;  // the last score report written in it; empty for none
    std::vector<RecordedEvent> events;
    std::int64_t eventsLeftOut = 0;  // counted past kMostEvents, not recorded
    // Set instead of the events when a line's events were passed over: the damage of each ship
    // (own, enemy) furthest from 0 the battle reached, as Reached gives it.
    std::optional<std::array<Extended, 2>> reached;

    std::int64_t Count(EventKind kind) const { return counts[static_cast<std::size_t>(kind)]; }
    std::int64_t EventCount() const;
    // The damage furthest from 0 in its maximum's direction a ship had, at its end or after
    // an event: the one of the highest percent.
    Extended Reached(bool own) const;
    // The highest percent of its maximum each ship reached.
    Extended HighestPercent(bool own) const;
    // Empty when every figure lies where the tally's own do (FigureBounds); else which does
    // not ("a count").
    std::string OutOfBounds() const;
    bool operator==(const BattleRecord&) const = default;
};

// One line of battles.jsonl, without its line break.
std::string EncodeBattle(const BattleRecord& battle);

// What of a battle's events a reading takes: every event, or, where the line says what each
// ship reached, only that (the events are then passed over, unread and unchecked).
enum class EventReading { All, ReachedOnly };

// A line read back. None, with the reason, for a line that is no whole battle of a format this
// program knows; `unknownFields` tells of members it passed over.
std::optional<BattleRecord> DecodeBattle(std::string_view line, std::string& why,
                                         bool& unknownFields,
                                         EventReading reading = EventReading::All);

}  // namespace brine
