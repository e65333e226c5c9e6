// What a server's thread hands the window's, the same for the live feed and the phone remote: an
// action runs there as a tap of the command route once it is taken from the server (one the
// server withdrew meanwhile never runs), and a fault the server lived through is told in a note.
// Either is dropped once the run of the server it came from is over.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "action/PlayerAction.h"
#include "feed/FeedEndpoint.h"
#include "shell/WindowDialogs.h"
#include "shell/WindowThread.h"

namespace brine {

// Runs an action as --send does, on the window's thread; the reply is --send's.
using WindowTap = std::function<void(PlayerAction, std::function<void(const std::string&)>)>;

// `current` is the owner's count of runs, read on the window's thread when the action comes;
// `run` is the one this server belongs to.
FeedAct TapsOnWindow(WindowThread& thread, const std::uint64_t& current, std::uint64_t run,
                     WindowTap tap);
// `server` names it in the note: "The live feed", "The phone remote".
FeedFault NotesOnWindow(WindowThread& thread, WindowDialogs& dialogs, std::string server);

}  // namespace brine
