// The once-a-second look at the data file: whatever was written into it from outside is
// taken over. The poll itself never writes the file.
#pragma once

#include <functional>

#include "battle/Readouts.h"
#include "datafile/DataFile.h"
#include "gauge/Gauges.h"
#include "io/FormControls.h"
#include "model/BattleState.h"

namespace brine {

class ChangePoller {
  public:
    ChangePoller(BattleState& state, DataFile& dataFile, FormControls& form, Gauges& gauges,
                 Readouts& readouts)
        : state_(state), dataFile_(dataFile), form_(form), gauges_(gauges), readouts_(readouts) {}

    // The own vessel handler that a changed vessel name runs.
    void SetOwnVesselChange(std::function<void()> handler) {
        ownVesselChange_ = std::move(handler);
    }

    // Told when a take-over changed the own damage: an outside change of it.
    void SetOwnDamageTakenOver(std::function<void()> told) {
        ownDamageTakenOver_ = std::move(told);
    }

    void PollDataFile();

  private:
    BattleState& state_;
    DataFile& dataFile_;
    FormControls& form_;
    Gauges& gauges_;
    Readouts& readouts_;
    std::function<void()> ownVesselChange_;
    std::function<void()> ownDamageTakenOver_;
    // Set while the own vessel handler started by a poll runs: the poll that handler begins
    // with must not start it again, or an unlisted name in the file would repeat without end.
    bool inOwnVesselChange_ = false;

    void FollowOwnVessel();
    bool FileDiffersFromMemory() const;
    void TakeOver();
    void DropUnmatchedEnemyRams();
};

}  // namespace brine
