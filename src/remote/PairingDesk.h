// The one pairing address at a time: a fresh ticket, good for one pairing and for five minutes.
// A page proves it holds the ticket by a proof over the nonce it was given and the name it
// asks for; the tally then names the phone and both derive its key. An unknown, used, expired or
// wrong ticket gets the same refusal.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "remote/PhoneKeys.h"

namespace brine {

class PairingDesk {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::minutes kTicketLife{5};

    explicit PairingDesk(const Crypto& crypto) : crypto_(crypto) {}

    // A new ticket, as the hexadecimal text the pairing address carries; any earlier one stops
    // working. None when the system's randomness failed.
    std::optional<std::string> Issue(Clock::time_point now);
    // Whether a ticket is out and still good.
    bool Open(Clock::time_point now) const;
    void Withdraw() { ticket_.reset(); }

    struct Paired {
        std::string phoneId;
        PhoneKey key;
    };
    // A page's claim: its proof of ProvenMessage("pair", nonce, 0, name) under the pairing key.
    // The ticket is spent by the first claim that holds.
    std::optional<Paired> Redeem(std::string_view nonce, std::string_view name,
                                 std::string_view proof, Clock::time_point now);

  private:
    const Crypto& crypto_;
    std::optional<PairingTicket> ticket_;
    Clock::time_point issued_{};
};

// A fresh random text of `bytes` bytes in hexadecimal, for nonces and phone ids; none when the
// system's randomness failed.
std::optional<std::string> RandomHex(const Crypto& crypto, std::size_t bytes);

}  // namespace brine
