// Failed proofs slow down per address: after five, one try a second, until a proof holds. The
// addresses it remembers are bounded; the one with the fewest failures, and of those the one
// longest quiet, is dropped first.
#pragma once

#include <chrono>
#include <map>
#include <string>

namespace brine {

class ProofThrottle {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kFreeFailures = 5;
    static constexpr std::chrono::seconds kSlowTry{1};
    static constexpr std::size_t kMostAddresses = 256;

    // Whether a try from the address is taken now; a taken try after the free ones uses up
    // this second.
    bool Allows(const std::string& address, Clock::time_point now);
    void Failed(const std::string& address, Clock::time_point now);
    void Held(const std::string& address) { addresses_.erase(address); }

  private:
    struct Record {
        int failures = 0;
        Clock::time_point last{};
        Clock::time_point nextTry{};
    };
    std::map<std::string, Record> addresses_;
};

}  // namespace brine
