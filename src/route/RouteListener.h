// The command route's listening handle, one implementation per system, chosen by CMake: a local
// socket for this user alone on Linux (PosixRouteListener.cpp), a named pipe for this user alone
// on Windows (Win32RouteListener.cpp). It only opens the handle, takes each client that is this
// user's and hands it to a session (RouteSession); the bounds are the sessions' and the core's.
#pragma once

#include <memory>
#include <string>

#include "route/RouteCore.h"

namespace brine {

class RouteListener {
  public:
    explicit RouteListener(RouteCore& core);
    ~RouteListener();
    RouteListener(const RouteListener&) = delete;
    RouteListener& operator=(const RouteListener&) = delete;

    // Takes the route's name (a socket's path, a pipe's name); false, with the reason, when
    // that fails. A socket a killed run left behind is replaced: the caller holds the folder's
    // one-window guard.
    bool Open(const std::string& name, std::string& error);
    // From now on, on the server's thread: each client taken in turn.
    void Listen();
    // No more clients; the name is given back.
    void Close();

    struct System;  // the system's own handles

  private:
    RouteCore& core_;
    std::unique_ptr<System> system_;
};

}  // namespace brine
