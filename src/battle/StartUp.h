// The start-up sequence run when the window is first shown.
#pragma once

#include "battle/VesselSelection.h"
#include "battle/VesselTable.h"
#include "datafile/DataFile.h"
#include "face/FormControls.h"
#include "io/FileAccess.h"
#include "io/LineBuffer.h"
#include "model/BattleState.h"

namespace brine {

inline constexpr std::string_view kConfigFileName = "Config.txt";

struct StartUpParts {
    BattleState& state;
    LineBuffer& buffer;
    FileAccess& files;
    FormControls& form;
    VesselTable& table;
    DataFile& dataFile;
    VesselSelection& selection;
};

// Reads Config.txt and the data file, resets the battle, fills the lists and chooses both
// vessels. An error ends the sequence where it stands; the window then opens with what was done.
// Enabling the poll timer, the last step, is left to the window once this returns.
void RunStartUpSequence(const StartUpParts& parts);

}  // namespace brine
