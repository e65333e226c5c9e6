/*
 * Wraps each call from a server's thread in a task for the window's thread, so that taps and notes
 * run there.
 */
#include "shell/WindowHandOver.h"

namespace brine {

FeedAct TapsOnWindow(WindowThread& thread, const std::uint64_t& current, std::uint64_t run,
                     WindowTap tap) {
    return [&thread, &current, run, tap = std::move(tap)](PlayerAction action,
                                                          std::shared_ptr<FeedTicket> ticket,
                                                          std::function<void(std::string)> answer) {
        thread.RunOnWindow([&current, run, tap, action, ticket = std::move(ticket),
                            answer = std::move(answer)] {
            // The run is compared first, so a tap from an ended run leaves its ticket untaken:
            // queued by run 3 and reached when `current` is 4, it is dropped without an answer.
            if (run == current && ticket->Take()) {
                tap(action, [answer](const std::string& reply) { answer(reply); });
            }
        });
    };
}

FeedFault NotesOnWindow(WindowThread& thread, WindowDialogs& dialogs, std::string server) {
    return [&thread, &dialogs, server = std::move(server)](std::string what) {
        // `server` is copied, not moved, since the same callback may report further faults.
        thread.RunOnWindow([&dialogs, server, what = std::move(what)] {
            dialogs.ShowNote(server + " met a fault and goes on: " + what + ".");
        });
    };
}

}  // namespace brine
