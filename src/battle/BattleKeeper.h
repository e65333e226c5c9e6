// Keeps a battle over a restart: what the data file does not hold, in a file of the player's
// own, brought back after the start-up. The file is a snapshot of the battle and a journal of
// the actions since: an action appends one line; the whole file is written at the start (unless
// it holds those very bytes already), at a reset, and when the journal has grown to the
// snapshot's size (at least 64 KiB).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "battle/BattleRecorder.h"
#include "battle/SavedBattle.h"
#include "battle/VesselSelection.h"
#include "battle/VesselTable.h"
#include "face/FormControls.h"
#include "gauge/Gauges.h"
#include "io/FileStore.h"
#include "model/BattleState.h"

namespace brine {

// A kept battle carries its record, up to 10,000 events and the battles not yet in the history.
inline constexpr std::int64_t kLargestKeptBattleBytes = std::int64_t{64} << 20;

class BattleKeeper {
  public:
    // Problems of the saved battle are told here, never in an error box: the tally on screen
    // and in the data file is whole without it.
    using Note = std::function<void(const std::string&)>;

    BattleKeeper(BattleState& state, const VesselTable& table, FormControls& form,
                 VesselSelection& selection, Gauges& gauges, FileStore& store,
                 BattleRecorder& recorder)
        : state_(state),
          table_(table),
          form_(form),
          selection_(selection),
          gauges_(gauges),
          store_(store),
          recorder_(recorder) {}

    // Where the battle is kept; nothing is kept or restored until this is set, nor after it
    // is set to "". Set after the start-up, it keeps the whole battle at the next Keep.
    void KeepIn(std::string path, Note note);

    // After a completed start-up: takes the saved battle over whole, or nothing of it. A
    // journal is read up to a line that a kill cut short or that is damaged, which a note
    // names. The own counters come back only with the own log they belong to, so an outside
    // edit of the log meanwhile leaves them as the start-up set them. Keeping starts here: a
    // start-up that failed never overwrites a kept battle.
    //
    // A battle that a later start may restore (made with another vessel table, its enemy
    // vessel missing or its portrait unreadable, the file unreadable now) is held: the file
    // stays as it is until a start restores it or the player resets, and NotRestored says
    // why. A damaged one, which no start can restore, is set aside beside it as ".damaged".
    // Nothing it throws leaves here.
    void Restore();
    // For the player, why the kept battle was not restored; empty when it was, or when there
    // is nothing the player can do about it.
    const std::string& NotRestored() const { return notRestored_; }

    // Keeps what the action changed of the battle, and `change`, what the record takes from
    // it: one line, or the whole battle when `whole` (a reset, which also ends a hold) or when
    // it is due. Nothing is written, nor encoded, when nothing changed or while a battle that
    // was not restored is held.
    void Keep(const RecordChange& change, bool whole = false) noexcept;
    // The record added that many ended battles to the history.
    void Added(int count) noexcept;
    // Whether Keep would write now.
    bool HasChanges() const;

    // Whether the battle is kept over a restart now: not while a battle not restored is held,
    // so that the battle of this run still ends into the history when the window closes.
    bool Keeping() const { return !path_.empty() && !held_; }

  private:
    BattleState& state_;
    const VesselTable& table_;
    FormControls& form_;
    VesselSelection& selection_;
    Gauges& gauges_;
    FileStore& store_;
    BattleRecorder& recorder_;
    std::string path_;
    Note note_;
    bool started_ = false;  // the start-up completed
    bool held_ = false;     // a kept battle that was not restored is left as it is
    std::string notRestored_;
    // The held battle's record, where it could be read: a reset that gives the held battle up
    // hands its battles to the history.
    std::optional<CarriedBattles> heldRecord_;
    std::string tableKey_;
    std::string lastFailure_;
    // The battle as the file holds it, and a second one to take the next figures into.
    SavedBattle kept_;
    SavedBattle next_;
    bool wholeDue_ = true;
    // The bytes a start restored, while nothing has been written since: a start that would
    // write them again leaves the file alone.
    std::string restoredBytes_;
    int lines_ = 0;  // journal lines after the snapshot
    std::size_t journalBytes_ = 0;
    std::size_t snapshotBytes_ = 0;

    void Tell(const std::string& text) const;
    void Hold(const std::string& why, std::string forPlayer,
              std::optional<CarriedBattles> record = std::nullopt);
    void RestoreWhole();
    void Write(const RecordChange& change, int added, bool whole);
    void WriteWhole(const RecordChange& change);
    // `enemyPosition`: the saved enemy vessel's place in its list.
    void TakeOver(const SavedBattle& saved, int enemyPosition);
};

}  // namespace brine
