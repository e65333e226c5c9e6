// Records the battle as the tally takes its events, and adds each battle that ends to the
// player's history (battles.jsonl), one line a battle.
//
// A battle begins with the first event after a start with no battle kept, or after Reset. Reset
// ends it, and so does closing the window while the battle is not kept over a restart; a kept
// battle goes on after the restart, its events with it. A battle without an event is not
// recorded.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "history/BattleRecord.h"
#include "io/FileStore.h"
#include "model/BattleState.h"

namespace brine {

// What the record takes from one action of the player: its events, both ships as the action
// left them, and a score report it wrote. The kept battle carries the same over a restart.
struct RecordChange {
    std::vector<RecordedEvent> events;
    RecordedShip own;
    RecordedShip enemy;
    std::optional<std::string> report;  // UTF-8

    bool Empty() const { return events.empty() && !report; }
    bool operator==(const RecordChange&) const = default;
};

// What a restart carries on of the record: the battle under way and the ended ones not yet
// in the history.
struct CarriedBattles {
    std::optional<BattleRecord> current;
    std::vector<BattleRecord> ended;
};

// Ended battles wait for the history at most this many; past it the oldest is given up as
// another ends, with a note. Each holds at most 10,000 events, so what waits stays well within
// a kept battle's size.
inline constexpr std::size_t kMostWaitingBattles = 20;

class BattleRecorder {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // Problems of the history are told here, never in an error box: the tally is whole
    // without it.
    using Note = std::function<void(const std::string&)>;

    BattleRecorder(const BattleState& state, FileStore& store, Clock clock)
        : state_(state), store_(store), clock_(std::move(clock)) {}

    // Where ended battles are added; with "" none is.
    void RecordIn(std::string battlesFile, Note note);
    // Events count from the end of the start-up on: what the start-up does is no event.
    void Start() { started_ = true; }
    bool Started() const { return started_; }

    // An event of `kind` now, the ships' damages as given (as the event left them).
    RecordedEvent EventNow(EventKind kind, Extended ownDamage, Extended enemyDamage) const;
    // Both ships as the battle stands, for a change.
    void DescribeShips(RecordChange& change) const;

    // The events and the report of one action.
    void Take(const RecordChange& change);
    // The battle ends: it waits to be added to the history.
    void EndBattle();
    bool HasEnded() const { return !ended_.empty(); }
    // Adds the ended battles to the history, each as one line in one write, flushed; a battle
    // the disk refuses waits for the next end. Returns how many were added.
    int WriteEnded();
    // The first `count` ended battles were added to the history (a kept battle's record of it).
    void DropEnded(int count);
    // For the player, once a run: the history could not be added to and the battles wait;
    // and each battle given up past the bound. Empty when there is nothing new to tell.
    std::string TakePlayerNotice() { return std::exchange(playerNotice_, {}); }

    bool UnderWay() const { return current_.has_value(); }
    const std::optional<BattleRecord>& Current() const { return current_; }

    // What a restart carries on: the battle under way and the ended ones not yet added, as
    // lines ("battle <record>", "ended <record>"); reading them back (none, with the reason in
    // `why`, for anything but whole lines); and taking them.
    const std::string& Carried() const;
    static std::optional<CarriedBattles> ReadCarried(std::string_view lines, std::string& why);
    void TakeCarried(CarriedBattles carried);
    // One journal line's part of the record taken into what a restart carries, as Take and
    // DropEnded would take it, before any of it is taken back.
    void Replay(CarriedBattles& carried, const RecordChange& change, int added) const;
    // Battles of an earlier run that were never taken back: they end as they were recorded and
    // wait, before this run's, to be added at the next end.
    void TakeOlder(CarriedBattles older);

  private:
    const BattleState& state_;
    FileStore& store_;
    Clock clock_;
    std::string file_;
    Note note_;
    bool started_ = false;
    std::optional<BattleRecord> current_;
    std::vector<BattleRecord> ended_;
    std::string lastFailure_;
    std::string playerNotice_;
    bool playerToldOfFailure_ = false;
    mutable std::string carried_;
    mutable bool carriedStale_ = true;

    std::int64_t NowMs() const;
    static void Record(std::optional<BattleRecord>& current, const RecordChange& change,
                       const std::string& workDir);
    void Tell(const std::string& text);
    void TellPlayer(const std::string& text);
    // Gives up the oldest waiting battles, each told, until `room` more may wait.
    void MakeRoom(std::size_t room);
};

}  // namespace brine
