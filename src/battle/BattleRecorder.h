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
#include <vector>

#include "history/BattleRecord.h"
#include "io/FileStore.h"
#include "io/FormControls.h"
#include "model/BattleState.h"

namespace brine {

class BattleRecorder {
  public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // Problems of the history are told here, never in an error box: the tally is whole
    // without it.
    using Note = std::function<void(const std::string&)>;

    BattleRecorder(const BattleState& state, FileStore& store, FormControls& form, Clock clock)
        : state_(state), store_(store), form_(form), clock_(std::move(clock)) {}

    // Where ended battles are added; with "" none is.
    void RecordIn(std::string battlesFile, Note note);
    // Events count from the end of the start-up on: what the start-up does is no event.
    void Start() { started_ = true; }

    // An event the tally took (a handler that changed the battle).
    void Take(EventKind kind);
    // The score report written meanwhile (bytes, as the message file holds them).
    void ReportWritten(std::string_view message);
    // The battle ends: it waits to be added to the history.
    void EndBattle();
    // Adds the ended battles to the history, each as one line in one write, flushed; a battle
    // the disk refuses waits for the next end. The window has painted first.
    void WriteEnded();

    bool UnderWay() const { return current_.has_value(); }
    const std::optional<BattleRecord>& Current() const { return current_; }

    // What a restart carries on: the battle under way and the ended ones not yet added, as
    // lines ("battle <record>", "ended <record>"); and taking them back.
    const std::string& Carried() const;
    bool TakeCarried(std::string_view lines, std::string& why);

  private:
    const BattleState& state_;
    FileStore& store_;
    FormControls& form_;
    Clock clock_;
    std::string file_;
    Note note_;
    bool started_ = false;
    std::optional<BattleRecord> current_;
    std::vector<BattleRecord> ended_;
    std::string lastFailure_;
    mutable std::string carried_;
    mutable bool carriedStale_ = true;

    std::int64_t NowMs() const;
    // The battle's ships as they stand now.
    void UpdateShips(BattleRecord& battle) const;
    void Tell(const std::string& text);
};

}  // namespace brine
