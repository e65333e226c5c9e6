// The command route's exchange, the same on every system: the limits it keeps, how a window
// answers a request, and the client's side of `brinecount --send ACTION`. Each system brings
// only its transport: a local socket on Linux, a named pipe on Windows.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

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

// The client's way to a window.
class CommandClientTransport {
  public:
    virtual ~CommandClientTransport() = default;
    // Reaches the window of the working folder (or the only one open); false, with the reason,
    // when there is none to reach.
    virtual bool Connect(std::string& whyNot) = 0;
    virtual bool Write(std::string_view bytes) = 0;
    // The next bytes of the reply; empty once the window has closed the route or said nothing
    // for kReplyTimeout.
    virtual std::string ReadSome() = 0;
};

// --send: 0 when the action ran; 1 when no window took it or it failed; 2 for an unknown
// action. `message` says why when it is not 0.
int SendAction(std::string_view action, CommandClientTransport& transport, std::string& message);

}  // namespace brine
