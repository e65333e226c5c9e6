// The command route's exchange, the same on every system: the limits it keeps, how a window
// answers a request, and the client's side of `brinecount --send ACTION`. Each system brings
// only its transport: a local socket on Linux, a named pipe on Windows.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "command/CommandRequest.h"
#include "shell/PlayerShell.h"

namespace brine {

// A client gets this long to send its request; a slow or silent one is dropped, so the window
// never waits for a client.
inline constexpr std::chrono::milliseconds kRequestTimeout{2000};
// Clients served at once; more are turned away at once.
inline constexpr int kMostClients = 8;
// A client waits this long to reach a window...
inline constexpr std::chrono::milliseconds kConnectTimeout{1000};
// ...and this long for its reply: the action runs between other handlers, and a save may be
// tried again, or a re-read wait for the file.
inline constexpr std::chrono::milliseconds kReplyTimeout{10000};

// Answers a whole request: a refusal at once, an action once it has run (PlayerShell::Tap).
void Serve(const CommandRequest& request, PlayerShell& shell, ActionGate::Reply reply);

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

// The window a --send goes to: the working folder's, else, when none is open in it, the only
// one open elsewhere. Every window gets kConnectTimeout to answer; the working folder's window
// that is there but busy is waited for, never passed over. None, with the reason, when there is
// no such window.
std::unique_ptr<RouteLine> ReachWindow(CommandClientTransport& transport, std::string& whyNot);

// --send: 0 when the action ran; 1 when no window took it or it failed; 2 for an unknown
// action. `message` says why when it is not 0.
int SendAction(std::string_view action, CommandClientTransport& transport, std::string& message);

}  // namespace brine
