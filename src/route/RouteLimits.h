// The command route's bounds, the same on every system.
#pragma once

#include <chrono>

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

}  // namespace brine
