// The client's way to the windows' routes on Linux: the local sockets in the private folder,
// one per working folder, named by the folder's key.
#pragma once

#include <string>

#include "route/RouteLine.h"

namespace brine {

class PosixRouteClient : public CommandClientTransport {
  public:
    // `privateFolder`: where the windows keep their sockets; "" with `why` when there is none.
    PosixRouteClient(std::string privateFolder, std::string workDir, std::string why = {})
        : folder_(std::move(privateFolder)), workDir_(std::move(workDir)), why_(std::move(why)) {}

    bool ListRoutes(std::string& own, std::vector<std::string>& open, std::string& whyNot) override;
    std::unique_ptr<RouteLine> Reach(const std::string& route, std::chrono::milliseconds wait,
                                     std::string& whyNot) override;

  private:
    std::string folder_;
    std::string workDir_;
    std::string why_;
};

// Where the window of a working folder keeps its socket and its lock, inside the private folder.
std::string SocketPathIn(const std::string& privateFolder, const std::string& workDir);
std::string LockPathIn(const std::string& privateFolder, const std::string& workDir);

}  // namespace brine
