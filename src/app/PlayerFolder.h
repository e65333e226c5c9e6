// The player's own working folder, for starts from the desktop's menu:
// $XDG_DATA_HOME/brinecount, by default ~/.local/share/brinecount.
#pragma once

#include <optional>
#include <string>

namespace brine {

class PlayerFolder {
  public:
    // Creates the folder when needed and, while it has no Config.txt, fills it with the
    // installed sample fleet (Config.txt and images/). None, with the reason, when that fails.
    static std::optional<std::string> Prepare(std::string& error);
};

}  // namespace brine
