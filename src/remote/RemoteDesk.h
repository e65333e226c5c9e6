// The phone remote's rules, apart from any network: a connection starts with a nonce from the
// tally; a page pairs by proving the ticket over that nonce, or opens as a paired phone by
// proving its key over it; then each tap is taken once, under its counter. Every refusal is
// the same "refused" whatever was wrong, changes nothing, and counts against its address.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "remote/PairedPhones.h"
#include "remote/PairingDesk.h"
#include "remote/ProofThrottle.h"
#include "remote/RemoteConnection.h"

namespace brine {

class RemoteDesk {
  public:
    using Clock = std::chrono::steady_clock;
    // A nonce not used for this long is dropped; so are the oldest beyond kMostNonces, and an
    // address's own oldest beyond kNoncesPerAddress, so one address cannot crowd out the rest.
    static constexpr std::chrono::seconds kNonceLife{60};
    static constexpr std::size_t kMostNonces = 64;
    static constexpr std::size_t kNoncesPerAddress = 4;

    RemoteDesk(const Crypto& crypto, PairedPhones phones);

    PairingDesk& Pairing() { return pairing_; }
    const PairedPhones& Phones() const { return phones_; }

    // A fresh nonce for a new connection; none when the system's randomness failed.
    std::optional<std::string> Hello(const std::string& address, Clock::time_point now);

    // Pairs the page on this nonce: the new phone's id, or a refusal.
    std::optional<std::string> Pair(const std::string& address, const std::string& nonce,
                                    const std::string& name, const std::string& proof,
                                    Clock::time_point now);
    // Opens the nonce's connection as a paired phone, whose proof covers
    // ProvenMessage("open", nonce, 0, phone id).
    bool Open(const std::string& address, const std::string& nonce, const std::string& phoneId,
              const std::string& proof, Clock::time_point now, std::int64_t wallSeconds);
    // Takes a tap on an open connection; false when refused.
    bool Tap(const std::string& address, const std::string& nonce, std::uint64_t counter,
             const std::string& action, const std::string& proof, Clock::time_point now);
    // Forgets a phone: its key stops working and its connections are closed. The nonces of
    // the connections closed, for the server to drop.
    std::vector<std::string> Forget(const std::string& phoneId);
    // Gives a phone the name the player chose for it; false when none has the id.
    bool Rename(const std::string& phoneId, const std::string& name) {
        return phones_.Rename(phoneId, name);
    }
    // The open connection of a nonce, for signing what it is sent.
    RemoteConnection* Connection(const std::string& nonce);
    // Every open connection's nonce.
    std::vector<std::string> OpenNonces() const;
    // Connections closed since the last call (a phone's older one when it opens anew), for the
    // server to drop.
    std::vector<std::string> TakeClosed() { return std::exchange(closed_, {}); }

  private:
    struct Fresh {
        Clock::time_point given;
        std::string address;
    };
    const Crypto& crypto_;
    PairingDesk pairing_;
    PairedPhones phones_;
    ProofThrottle throttle_;
    std::map<std::string, Fresh> fresh_;            // nonces given, not yet opened
    std::map<std::string, RemoteConnection> open_;  // one a phone
    std::vector<std::string> closed_;

    bool IsFresh(const std::string& nonce, Clock::time_point now) const;
    // Closes every open connection of the phone: their nonces.
    std::vector<std::string> CloseConnectionsOf(const std::string& phoneId);
    void Drop(const std::string& address, Clock::time_point now);
};

}  // namespace brine
