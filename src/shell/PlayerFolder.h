// --player-folder: the player's own working folder, for starts from the desktop's menu or the
// Start menu, filled with the sample fleet the first time.
#pragma once

#include <optional>
#include <string>

#include "io/PlayerPlaces.h"

namespace brine {

// Makes the player's folder when needed and, while it has no Config.txt, copies the sample's
// Config.txt and images/ into it; what is there already stays. None, with the reason, when that
// fails. Paths are UTF-8.
std::optional<std::string> PreparePlayerFolder(PlayerPlaces& places, const std::string& sample,
                                               std::string& error);

}  // namespace brine
