// The client's way to the windows' routes on Windows: this user's named pipes, one per working
// folder, and the marks of the open ones.
#pragma once

#include <string>

#include "route/RouteLine.h"

namespace brine {

class Win32RouteClient : public CommandClientTransport {
  public:
    explicit Win32RouteClient(std::string workDir) : workDir_(std::move(workDir)) {}

    bool ListRoutes(std::string& own, std::vector<std::string>& open, std::string& whyNot) override;
    std::unique_ptr<RouteLine> Reach(const std::string& route, std::chrono::milliseconds wait,
                                     std::string& whyNot) override;

  private:
    std::string workDir_;
};

}  // namespace brine
