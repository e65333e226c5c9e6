// The event buttons: hits, rocks, rams, the two repairs and the reset.
#pragma once

#include "battle/Readouts.h"
#include "datafile/DataFile.h"
#include "gauge/Gauges.h"
#include "model/BattleState.h"

namespace brine {

class DamageEvents {
  public:
    DamageEvents(BattleState& state, Gauges& gauges, Readouts& readouts, DataFile& dataFile)
        : state_(state), gauges_(gauges), readouts_(readouts), dataFile_(dataFile) {}

    // Each handler changes the battle, redraws what changed and stores the own ship's part.
    void RecordOwnHit();  // the poll runs before it
    void RecordOwnRock();
    void RecordEnemyHit();
    void RecordEnemyRock();
    void RecordRam();
    void UndoOwnEvent();    // the own repair
    void UndoEnemyEvent();  // the enemy's repair
    void ResetBattle();

  private:
    BattleState& state_;
    Gauges& gauges_;
    Readouts& readouts_;
    DataFile& dataFile_;

    // Counts the event while the ship is below its maximum, then adds the damage anyway.
    static void AddDamage(Extended& damage, Extended maximum, std::int32_t& counter,
                          Extended amount);
    void RefreshHome();
    // `ownToken`: what the repair took off the own log (every occurrence of it, or the last).
    void AfterRepair(std::string_view ownToken, bool everyOccurrence);
};

}  // namespace brine
