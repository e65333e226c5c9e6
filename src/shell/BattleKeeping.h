// Where the battle of a working folder is kept over restarts: one file per folder in the
// player's state folder, named by the folder's key.
#pragma once

#include "battle/Tally.h"
#include "io/FileStore.h"
#include "io/PlayerPlaces.h"
#include "shell/PlayerSettings.h"

namespace brine {

// Keeps the battle while the settings say so. Turned off, the kept battle is removed, so
// turning it on again never brings back an old one. Problems with it are told through Warn:
// the tally on screen and in the data file is whole without it.
void ApplyBattleKeeping(Tally& tally, const PlayerSettings& settings, PlayerPlaces& places,
                        FileStore& store);

}  // namespace brine
