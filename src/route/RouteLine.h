// The client's side of the command route, the same on every system: one window's route once
// reached, and the way to the windows' routes. Each system brings only how a route is found and
// opened (PosixRouteClient, Win32RouteClient).
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brine {

// One window's route, once reached.
class RouteLine {
  public:
    virtual ~RouteLine() = default;
    virtual bool Write(std::string_view bytes) = 0;
    // The next bytes of the reply; empty once the window has closed the route or said nothing
    // for kReplyTimeout.
    virtual std::string ReadSome() = 0;
};

// The client's way to the windows: their routes by name, and reaching one.
class CommandClientTransport {
  public:
    virtual ~CommandClientTransport() = default;
    // The route of the working folder's window (which may not be open) and the routes of the
    // windows open now; false, with the reason, when they cannot be looked at.
    virtual bool ListRoutes(std::string& own, std::vector<std::string>& open,
                            std::string& whyNot) = 0;
    // The route, once a window there answers within `wait`. None when no window is there (a
    // route left by one that ended), or, with `whyNot` set, when one is there but does not
    // answer in time, or must not be sent to.
    virtual std::unique_ptr<RouteLine> Reach(const std::string& route,
                                             std::chrono::milliseconds wait,
                                             std::string& whyNot) = 0;
};

}  // namespace brine
