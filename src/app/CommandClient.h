// The sending side of the command route: `brinecount --send ACTION` hands the action to the
// window open in the current folder, or to the only one open, and waits until it has run.
#pragma once

#include <string>

namespace brine {

class CommandClient {
  public:
    // The exit code for the process: 0 once the action has run. `message` says what went wrong.
    static int Send(const std::string& action, const std::string& workDir, std::string& message);
};

// Where the window of a working folder keeps its socket and its lock, inside the private folder.
std::string SocketPathIn(const std::string& privateFolder, const std::string& workDir);
std::string LockPathIn(const std::string& privateFolder, const std::string& workDir);

}  // namespace brine
