/*
 * Presses an action at once and releases it later, from a queue kept in order of arrival. Tap
 * queues the release, and ReleaseDue runs those that are due from the front. One timer, armed for
 * the front tap, serves the whole queue.
 */
#include "shell/TapQueue.h"

#include <algorithm>
#include <utility>

#include "command/CommandRequest.h"

namespace brine {

void TapQueue::Tap(PlayerAction action, ActionGate::Reply reply) {
    if (!parts_.buttons.Act(action, ActionEdge::Press)) {
        reply(ErrorReply(kBoxOpenReason));
        return;
    }
    // Without a button there is no pressed look to show.
    const auto hold = InfoOf(action).button ? kHold : std::chrono::milliseconds(0);
    // An action without a button is due at once but still waits its turn: tapped 30 ms after a
    // held one, it runs when that one is released, 70 ms later.
    taps_.push_back({clock_() + hold, action, std::move(reply)});
    if (hold.count() == 0) {
        ReleaseDue();
    } else if (taps_.size() == 1) {
        ArmRelease();
    }
}

void TapQueue::ArmRelease() {
    if (taps_.empty()) {
        return;
    }
    // Rounded up, so the timer is not set short of the due time: 99.4 ms left becomes 100.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(taps_.front().due - clock_());
    parts_.host.StartTimer(ShellTimer::TapRelease, std::max(left, std::chrono::milliseconds(0)),
                           false, [this] { ReleaseDue(); });
}

void TapQueue::ReleaseDue() {
    while (!taps_.empty() && taps_.front().due <= clock_()) {
        // Taken off the queue before it runs, because a tap or a timer may come in while an error
        // box is open and must not find it there again.
        PendingTap tap = std::move(taps_.front());
        taps_.pop_front();
        ActionResult result;
        if (!parts_.gate.RunWitnessed(
                [this, &tap, &result] {
                    result = parts_.buttons.Act(tap.action, ActionEdge::Release);
                },
                tap.reply)) {
            // No answer here: the gate was handed the reply.
            continue;
        }
        if (!result) {  // an error box opened while it was held
            tap.reply(ErrorReply(kBoxOpenReason));
            continue;
        }
        if (result.outcome == ActionResult::Outcome::Refused) {
            tap.reply(ErrorReply(result.refusal));
            continue;
        }
        if (tap.action == PlayerAction::Reread) {
            // Answered once the file is taken over, and shown, or known not to be ready.
            parts_.poll.AwaitReread(
                [this, reply = std::move(tap.reply)](const std::string& answer) {
                    parts_.form.Present();
                    reply(answer);
                });
        } else {
            tap.reply(std::string(kOkReply));
        }
    }
    ArmRelease();
}

}  // namespace brine
