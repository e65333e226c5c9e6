// Where the battle of a working folder is kept over restarts:
// $XDG_STATE_HOME/brinecount/<folder key>.battle, by default under ~/.local/state.
#pragma once

#include <optional>
#include <string>

namespace brine {

class KeptBattlePath {
  public:
    // Creates the folder (private to the user) when needed; none, with the reason, when that
    // fails.
    static std::optional<std::string> For(const std::string& workDir, std::string& error);
};

}  // namespace brine
