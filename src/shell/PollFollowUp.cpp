#include "shell/PollFollowUp.h"

#include <algorithm>

#include "command/CommandRequest.h"

namespace brine {

void PollFollowUp::AwaitReread(Reply reply) {
    waiting_.push_back({std::move(reply), clock_() + kLongestWait});
}

std::optional<std::chrono::milliseconds> PollFollowUp::AfterPoll(
    std::optional<std::chrono::milliseconds> settlesIn) {
    const auto now = clock_();
    // Answered ones leave the list before any reply runs: a reply may start another poll.
    std::vector<Waiting> answered;
    std::erase_if(waiting_, [&](Waiting& w) {
        if (settlesIn && now + *settlesIn <= w.deadline) {
            return false;
        }
        answered.push_back(std::move(w));
        return true;
    });
    for (Waiting& w : answered) {
        w.reply(settlesIn ? ErrorReply(kStillBeingWrittenReason) : std::string(kOkReply));
    }
    return settlesIn;
}

}  // namespace brine
