// The command route's server, the same on every system: on a thread of its own, it takes the
// clients of `brinecount --send` (at most kMostClients at once, more turned away at once),
// reads each whole request within kRequestTimeout and hands it to the window, and writes the
// window's reply within kReplyTimeout. Only the listening handle and the same-user check are
// the system's (RouteListener).
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "route/RouteHandler.h"

namespace brine {

struct RouteCore;
class RouteListener;

class RouteServer {
  public:
    // `handler` is given each request on the server's thread and answers from any thread.
    explicit RouteServer(RouteHandler handler);
    ~RouteServer();
    RouteServer(const RouteServer&) = delete;
    RouteServer& operator=(const RouteServer&) = delete;

    // Takes the route's name; false, with the reason, when it cannot be had.
    bool Open(const std::string& name, std::string& error);
    // Serves from now on.
    void Start();
    void Stop();
    // How many clients are being served now.
    int Clients() const;

  private:
    std::shared_ptr<RouteCore> core_;
    std::unique_ptr<RouteListener> listener_;
    std::thread thread_;
};

}  // namespace brine
