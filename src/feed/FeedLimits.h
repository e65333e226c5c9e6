// The bounds every client of the feed is held to.
#pragma once

#include <chrono>
#include <cstddef>

namespace brine {

struct FeedLimits {
    std::size_t headerBytes = 8 * 1024;
    std::size_t bodyBytes = 1024;
    int connections = 32;
    // Open at once from one address; 0 for no bound of its own (the loopback feed's clients are
    // all this computer's).
    int connectionsPerAddress = 0;
    std::chrono::milliseconds requestTime{10000};  // for a request to arrive whole
    std::chrono::milliseconds writeTime{10000};    // for a client to take what is written
    std::chrono::milliseconds keepAlive{15000};    // a comment on an idle push stream
    std::chrono::milliseconds answerTime{30000};   // for the window to take and answer an action
    std::size_t waitingEvents = 16;
};

}  // namespace brine
