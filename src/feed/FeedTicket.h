// One action on its way from the feed's server to the window's thread: whichever side comes
// first decides it. The window takes it to run it; the server withdraws it when the window did
// not come in time, and then it never runs, so an answer of 503 means nothing was recorded.
#pragma once

#include <atomic>

namespace brine {

class FeedTicket {
  public:
    // The window's thread, just before the action runs: false when it was withdrawn.
    bool Take() { return Decide(kTaken); }
    // The server's thread, when its wait is over: false when the window took it already.
    bool Withdraw() { return Decide(kWithdrawn); }

  private:
    static constexpr int kWaiting = 0;
    static constexpr int kTaken = 1;
    static constexpr int kWithdrawn = 2;
    std::atomic<int> state_{kWaiting};

    bool Decide(int to) {
        int expected = kWaiting;
        return state_.compare_exchange_strong(expected, to);
    }
};

}  // namespace brine
