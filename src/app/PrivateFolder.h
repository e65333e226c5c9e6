// The folder that holds the tool's command socket and its one-window-per-folder lock. Only its
// owner may enter it: $XDG_RUNTIME_DIR/brinecount, or /tmp/brinecount-UID without one, or,
// where another user took that name first, "run" in the player's state folder.
#pragma once

#include <optional>
#include <string>

namespace brine {

class PrivateFolder {
  public:
    // Creates the folder when needed. None, with the reason, when it cannot be made or is not
    // private (another owner, a link, open to others): then no socket is placed there.
    static std::optional<std::string> Open(std::string& error);
};

}  // namespace brine
