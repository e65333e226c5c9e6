/*
 * Take and Sign keep separate counters for the two directions, under one nonce and one key; a
 * counter of 0 is never taken.
 */
#include "remote/RemoteConnection.h"

namespace brine {

bool RemoteConnection::Take(const Crypto& crypto, std::string_view purpose, std::uint64_t counter,
                            std::string_view body, std::string_view proof) {
    if (counter <= lastTaken_) {
        return false;
    }
    if (!ProofMatches(ProofOf(crypto, key_, ProvenMessage(purpose, nonce_, counter, body)),
                      proof)) {
        return false;
    }
    // Moved only after the proof held: otherwise a forged request with a huge counter would shut
    // out the phone's later ones.
    lastTaken_ = counter;
    return true;
}

std::optional<std::string> RemoteConnection::Sign(const Crypto& crypto, std::string_view body,
                                                  std::uint64_t& counter) {
    counter = ++lastSent_;
    return ProofOf(crypto, key_, ProvenMessage("push", nonce_, counter, body));
}

}  // namespace brine
