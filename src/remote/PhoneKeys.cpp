/*
 * Derives keys from a pairing ticket, and makes and checks proofs under those keys. A proof is the
 * HMAC of a ProvenMessage in hexadecimal; a failure to hash travels as an empty optional up to
 * ProofMatches, which then refuses.
 */
#include "remote/PhoneKeys.h"

#include "text/HexText.h"

namespace brine {

namespace {

// The label alone sets the keys of one ticket apart, so each use needs its own.
std::optional<PhoneKey> Derive(const Crypto& crypto, const PairingTicket& ticket,
                               std::string_view label) {
    return crypto.HmacSha256(ticket, label);
}

}  // namespace

std::optional<PhoneKey> PairingKeyOf(const Crypto& crypto, const PairingTicket& ticket) {
    return Derive(crypto, ticket, "brinecount pair");
}

std::optional<PhoneKey> PhoneKeyOf(const Crypto& crypto, const PairingTicket& ticket,
                                   std::string_view phoneId) {
    return Derive(crypto, ticket, "brinecount phone " + std::string(phoneId));
}

std::string ProvenMessage(std::string_view purpose, std::string_view nonce, std::uint64_t counter,
                          std::string_view body) {
    std::string message;
    // The 24 spare bytes cover three line breaks and a 64-bit counter of at most 20 digits.
    message.reserve(purpose.size() + nonce.size() + body.size() + 24);
    // Purpose "tap", nonce "ab", counter 7 and body "own-hit" give "tap", "ab", "7" and "own-hit"
    // on four lines. The body comes last, so a line break inside it cannot shift the other fields.
    message.append(purpose).append("\n").append(nonce).append("\n");
    message.append(std::to_string(counter)).append("\n").append(body);
    return message;
}

std::optional<std::string> ProofOf(const Crypto& crypto, const PhoneKey& key,
                                   std::string_view message) {
    const std::optional<Sha256Digest> digest = crypto.HmacSha256(key, message);
    if (!digest) {
        return std::nullopt;
    }
    return HexText(std::string_view(reinterpret_cast<const char*>(digest->data()), digest->size()));
}

bool ProofMatches(const std::optional<std::string>& expected, std::string_view given) {
    if (!expected || expected->size() != given.size()) {
        return false;
    }
    unsigned char differs = 0;
    for (std::size_t i = 0; i < given.size(); ++i) {
        // Differences are gathered over the whole length instead of returning at the first one; an
        // early return would make the time depend on where it lies.
        differs |= static_cast<unsigned char>((*expected)[i] ^ given[i]);
    }
    return differs == 0;
}

}  // namespace brine
