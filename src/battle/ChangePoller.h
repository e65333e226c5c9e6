// The once-a-second look at the data file: whatever was written into it from outside is
// taken over. The poll itself never writes the file.
#pragma once

#include <utility>
#include <vector>

#include "battle/Readouts.h"
#include "battle/VesselSelection.h"
#include "datafile/DataFile.h"
#include "face/FormControls.h"
#include "gauge/Gauges.h"
#include "model/BattleState.h"

namespace brine {

// Both damages as a take-over left them, when it changed the own damage: an outside change.
struct OutsideChange {
    Extended ownDamage = 0;
    Extended enemyDamage = 0;
};

class ChangePoller {
  public:
    // `selection`'s own vessel handler runs when the file names another own vessel.
    ChangePoller(BattleState& state, DataFile& dataFile, FormControls& form, Gauges& gauges,
                 Readouts& readouts, VesselSelection& selection)
        : state_(state),
          dataFile_(dataFile),
          form_(form),
          gauges_(gauges),
          readouts_(readouts),
          selection_(selection) {}

    void PollDataFile();

    // The outside changes of the own damage taken over since the last call, oldest first.
    std::vector<OutsideChange> TakeOutsideChanges() { return std::exchange(outsideChanges_, {}); }

  private:
    BattleState& state_;
    DataFile& dataFile_;
    FormControls& form_;
    Gauges& gauges_;
    Readouts& readouts_;
    VesselSelection& selection_;
    std::vector<OutsideChange> outsideChanges_;
    // Set while the own vessel handler started by a poll runs: the poll that handler begins
    // with must not start it again, or an unlisted name in the file would repeat without end.
    bool inOwnVesselChange_ = false;

    void FollowOwnVessel();
    bool FileDiffersFromMemory() const;
    void TakeOver();
    void DropUnmatchedEnemyRams();
};

}  // namespace brine
