// The command route's exchange, the same on every system: how a window answers a request, and
// the client's side of `brinecount --send ACTION`. The route itself is route/'s: its server and
// limits once, and each system's listening handle and way to reach it.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "command/CommandRequest.h"
#include "route/RouteLimits.h"
#include "route/RouteLine.h"
#include "shell/PlayerShell.h"

namespace brine {

// Answers a whole request: a refusal at once, an action once it has run (PlayerShell::Tap).
void Serve(const CommandRequest& request, PlayerShell& shell, ActionGate::Reply reply);

// The window a --send goes to: the working folder's, else, when none is open in it, the only
// one open elsewhere. Every window gets kConnectTimeout to answer; the working folder's window
// that is there but busy is waited for, never passed over. None, with the reason, when there is
// no such window.
std::unique_ptr<RouteLine> ReachWindow(CommandClientTransport& transport, std::string& whyNot);

// --pair: the running window's pairing address, its remote turned on; none, with the reason in
// `message`, when no window gave one.
std::optional<std::string> AskPairing(CommandClientTransport& transport, std::string& message);

// --send: 0 when the action ran; 1 when no window took it or it failed; 2 for an unknown
// action. `message` says why when it is not 0.
int SendAction(std::string_view action, CommandClientTransport& transport, std::string& message);

}  // namespace brine
