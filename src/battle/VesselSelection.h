// The two vessel lists' change handlers: a chosen vessel's figures, portrait and rescaling.
#pragma once

#include <functional>

#include "battle/Readouts.h"
#include "battle/VesselTable.h"
#include "datafile/DataFile.h"
#include "face/FormControls.h"
#include "gauge/Gauges.h"
#include "model/BattleState.h"

namespace brine {

class VesselSelection {
  public:
    VesselSelection(BattleState& state, const VesselTable& table, FormControls& form,
                    Gauges& gauges, Readouts& readouts, DataFile& dataFile)
        : state_(state),
          table_(table),
          form_(form),
          gauges_(gauges),
          readouts_(readouts),
          dataFile_(dataFile) {}

    // The poll that each handler runs first.
    void SetPoll(std::function<void()> poll) { poll_ = std::move(poll); }

    // The own vessel chosen in its list (ComboBox1).
    void ChooseOwnVessel();
    // The enemy vessel chosen in its list (ComboBox2).
    void ChooseEnemyVessel();
    // Both gauges and every readout drawn again from the battle's figures.
    void RedrawAndRefresh();

  private:
    BattleState& state_;
    const VesselTable& table_;
    FormControls& form_;
    Gauges& gauges_;
    Readouts& readouts_;
    DataFile& dataFile_;
    std::function<void()> poll_;

    void Poll();
    // The table row the list's entry stands for; 0 when nothing is selected.
    int SelectedRow(ListId list) const;
    void LoadPortrait(PictureId picture, int row);
};

}  // namespace brine
