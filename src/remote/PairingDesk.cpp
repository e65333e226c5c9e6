/*
 * Hands out one pairing ticket at a time and trades it, against a proof, for a new phone id and
 * key. Issue starts the ticket's life, Open tells whether it still runs, and Redeem ends it on
 * success.
 */
#include "remote/PairingDesk.h"

#include <vector>

#include "text/HexText.h"

namespace brine {

std::optional<std::string> RandomHex(const Crypto& crypto, std::size_t bytes) {
    std::vector<std::uint8_t> drawn(bytes);
    if (!crypto.Random(drawn)) {
        return std::nullopt;
    }
    return HexText(std::string_view(reinterpret_cast<const char*>(drawn.data()), drawn.size()));
}

std::optional<std::string> PairingDesk::Issue(Clock::time_point now) {
    // Cleared before the draw, so that when the randomness fails no ticket is out, not even the
    // earlier one.
    ticket_.reset();
    PairingTicket ticket{};
    if (!crypto_.Random(ticket)) {
        return std::nullopt;
    }
    ticket_ = ticket;
    issued_ = now;
    return HexText(std::string_view(reinterpret_cast<const char*>(ticket.data()), ticket.size()));
}

bool PairingDesk::Open(Clock::time_point now) const {
    // A ticket is already stale at exactly five minutes, and a time before the issue counts as
    // closed too.
    return ticket_ && now >= issued_ && now - issued_ < kTicketLife;
}

std::optional<PairingDesk::Paired> PairingDesk::Redeem(std::string_view nonce,
                                                       std::string_view name,
                                                       std::string_view proof,
                                                       Clock::time_point now) {
    if (!Open(now)) {
        return std::nullopt;
    }
    const std::optional<PhoneKey> pairing = PairingKeyOf(crypto_, *ticket_);
    if (!pairing ||
        !ProofMatches(ProofOf(crypto_, *pairing, ProvenMessage("pair", nonce, 0, name)), proof)) {
        return std::nullopt;
    }
    // Eight bytes give the 16 digits that PairedPhones demands of an id.
    std::optional<std::string> id = RandomHex(crypto_, 8);
    if (!id) {
        return std::nullopt;
    }
    const std::optional<PhoneKey> key = PhoneKeyOf(crypto_, *ticket_, *id);
    if (!key) {
        return std::nullopt;
    }
    // Left until last: PhoneKeyOf still reads the ticket, and a wrong proof or a failed draw or
    // hash before this point leaves it good for another claim.
    ticket_.reset();  // spent
    return Paired{std::move(*id), *key};
}

}  // namespace brine
