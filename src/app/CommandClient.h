// The sending side of the command route: `brinecount --send ACTION` hands the action to the
// window open in the current folder, or to the only one open, and waits until it has run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/CommandExchange.h"

namespace brine {

// The windows' local sockets in the private folder, one per working folder.
class CommandClient : public CommandClientTransport {
  public:
    explicit CommandClient(std::string workDir) : workDir_(std::move(workDir)) {}

    bool ListRoutes(std::string& own, std::vector<std::string>& open, std::string& whyNot) override;
    std::unique_ptr<RouteLine> Reach(const std::string& route, std::chrono::milliseconds wait,
                                     std::string& whyNot) override;

  private:
    std::string workDir_;
};

// Where the window of a working folder keeps its socket and its lock, inside the private folder.
std::string SocketPathIn(const std::string& privateFolder, const std::string& workDir);
std::string LockPathIn(const std::string& privateFolder, const std::string& workDir);

}  // namespace brine
