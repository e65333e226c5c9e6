// What follows a poll that found the data file still being written: an early poll at the moment
// its content may be taken, sooner than the next tick, and the answer of every explicit re-read
// that waits for it. The window arms a single-shot timer for the early poll; it never waits.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brine {

class PollFollowUp {
  public:
    // Told kOkReply once the file has been taken over, or an error reply with the reason.
    using Reply = std::function<void(const std::string& reply)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // A re-read is answered within this long: two settle times of a whole file and some room,
    // yet short enough for a script that waits for it.
    static constexpr std::chrono::milliseconds kLongestWait{2500};

    explicit PollFollowUp(Clock clock = std::chrono::steady_clock::now)
        : clock_(std::move(clock)) {}

    // An explicit re-read has run its poll; `reply` waits for the next AfterPoll.
    void AwaitReread(Reply reply);

    // After every poll: `settlesIn` is how long until the content still settling may be taken
    // (none: nothing is settling). Answers the re-reads it can; returns when to poll early
    // (none: the next tick will do).
    std::optional<std::chrono::milliseconds> AfterPoll(
        std::optional<std::chrono::milliseconds> settlesIn);

  private:
    struct Waiting {
        Reply reply;
        std::chrono::steady_clock::time_point deadline;
    };
    Clock clock_;
    std::vector<Waiting> waiting_;
};

// Why a re-read was not done: the file was still being written when its time was up.
inline constexpr std::string_view kStillBeingWrittenReason =
    "KeelData.txt is still being written; Brinecount takes it over once it has held still";

}  // namespace brine
