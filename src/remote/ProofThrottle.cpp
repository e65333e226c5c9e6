/*
 * Keeps one record per address: Failed raises its count and sets the earliest next try, Allows
 * reads both, and Held wipes the record, so a caller asks Allows before it checks a proof.
 */
#include "remote/ProofThrottle.h"

#include <algorithm>
#include <utility>

namespace brine {

bool ProofThrottle::Allows(const std::string& address, Clock::time_point now) {
    const auto found = addresses_.find(address);
    if (found == addresses_.end() || found->second.failures < kFreeFailures) {
        return true;
    }
    if (now < found->second.nextTry) {
        return false;
    }
    // Moved on at once, before the proof is judged, so a second try within the same second is
    // refused.
    found->second.nextTry = now + kSlowTry;
    return true;
}

void ProofThrottle::Failed(const std::string& address, Clock::time_point now) {
    if (!addresses_.contains(address) && addresses_.size() >= kMostAddresses) {
        // Slowed addresses are the last to go: failing once from many others frees none.
        addresses_.erase(std::min_element(addresses_.begin(), addresses_.end(),
                                          [](const auto& a, const auto& b) {
                                              return std::pair(a.second.failures, a.second.last) <
                                                     std::pair(b.second.failures, b.second.last);
                                          }));
    }
    Record& record = addresses_[address];
    // Capped at 6, so it cannot overflow however long the failures go on.
    record.failures = std::min(record.failures + 1, kFreeFailures + 1);
    record.last = now;
    if (record.failures >= kFreeFailures) {
        record.nextTry = std::max(record.nextTry, now + kSlowTry);
    }
}

}  // namespace brine
