// Keeps a battle over a restart: saves what the data file does not hold after every change,
// and brings it back after the start-up. The data file stays as it is; the saved battle is a
// file of the player's own.
#pragma once

#include <functional>
#include <string>

#include "battle/BattleRecorder.h"
#include "battle/SavedBattle.h"
#include "battle/VesselSelection.h"
#include "battle/VesselTable.h"
#include "gauge/Gauges.h"
#include "io/FileStore.h"
#include "io/FormControls.h"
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
    // is set to "". Set after the start-up, it keeps from the next change on.
    void KeepIn(std::string path, Note note);

    // After a completed start-up: takes the saved battle over, unless it is damaged or was
    // made with another vessel table. The own counters come back only with the own log they
    // belong to, so an outside edit of the log meanwhile leaves them as the start-up set them.
    // Saving starts here: a start-up that failed never overwrites a kept battle.
    void Restore();

    // Saves the battle when it changed since the last save. `change` is what the record took
    // from the action.
    void Keep(const RecordChange& change) noexcept;
    // Whether Keep would write.
    bool HasChanges() const;

    // Whether the battle is kept over a restart now.
    bool Keeping() const { return !path_.empty(); }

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
    std::string tableKey_;
    std::string saved_;
    std::string lastFailure_;

    SavedBattle Current() const;
    void Tell(const std::string& text) const;
    // `enemyPosition`: the saved enemy vessel's place in its list.
    void TakeOver(const SavedBattle& saved, int enemyPosition);
};

}  // namespace brine
