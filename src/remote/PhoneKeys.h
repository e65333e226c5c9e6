// The phone remote's keys and proofs. The pairing ticket (16 random bytes, in the pairing
// address's fragment, which browsers never send) is known to the tally and to the page that
// scanned it; both derive the same keys from it, and each side proves a key by an HMAC over a
// message bound to a fresh nonce and a counter. Neither the ticket nor a key crosses the
// network. The phone's page computes the same derivations.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "io/Crypto.h"

namespace brine {

using PairingTicket = std::array<std::uint8_t, 16>;
using PhoneKey = Sha256Digest;

// The key that proves a pairing: HMAC-SHA256(ticket, "brinecount pair").
std::optional<PhoneKey> PairingKeyOf(const Crypto& crypto, const PairingTicket& ticket);
// A paired phone's own key: HMAC-SHA256(ticket, "brinecount phone " + phone id).
std::optional<PhoneKey> PhoneKeyOf(const Crypto& crypto, const PairingTicket& ticket,
                                   std::string_view phoneId);

// What a proof covers: its purpose, the connection's nonce, the message's counter and its
// body, a line each. A proof made for one purpose, nonce or counter fits no other.
std::string ProvenMessage(std::string_view purpose, std::string_view nonce, std::uint64_t counter,
                          std::string_view body);
// The proof of a message under a key, as lower-case hexadecimal; none when the system could
// not hash.
std::optional<std::string> ProofOf(const Crypto& crypto, const PhoneKey& key,
                                   std::string_view message);
// Whether a proof given is the one expected, in a time that does not depend on where they
// differ.
bool ProofMatches(const std::optional<std::string>& expected, std::string_view given);

}  // namespace brine
