/*
 * Keeps nonces in two maps: Hello puts one in `fresh_`, Pair or Open takes it out, and only Open
 * moves it on to `open_`, where Tap and Connection find it. So a page that has just paired needs
 * another nonce from Hello before it can open. Pair, Open and Tap share one throttle, asked first
 * and told of failures. There is no lock here, and Connection hands out a pointer into `open_`, so
 * the caller must keep calls apart and not hold that pointer over an Open or a Forget.
 */
#include "remote/RemoteDesk.h"

#include <algorithm>

namespace brine {

RemoteDesk::RemoteDesk(const Crypto& crypto, PairedPhones phones)
    : crypto_(crypto), pairing_(crypto), phones_(std::move(phones)) {}

std::optional<std::string> RemoteDesk::Hello(const std::string& address, Clock::time_point now) {
    // Room is made before the nonce is added, so the bounds still hold after it.
    Drop(address, now);
    std::optional<std::string> nonce = RandomHex(crypto_, 16);
    if (nonce) {
        fresh_[*nonce] = Fresh{now, address};
    }
    return nonce;
}

void RemoteDesk::Drop(const std::string& address, Clock::time_point now) {
    std::erase_if(fresh_,
                  [now](const auto& entry) { return now - entry.second.given >= kNonceLife; });
    const auto older = [](const auto& a, const auto& b) { return a.second.given < b.second.given; };
    // Each hello adds one nonce: making room for it takes one of the address's own at most.
    std::size_t own = 0;
    auto oldestOwn = fresh_.end();
    for (auto it = fresh_.begin(); it != fresh_.end(); ++it) {
        if (it->second.address == address) {
            ++own;
            if (oldestOwn == fresh_.end() || older(*it, *oldestOwn)) {
                oldestOwn = it;
            }
        }
    }
    // With four live nonces the oldest goes, leaving three, and the new one makes four again.
    if (own >= kNoncesPerAddress) {
        fresh_.erase(oldestOwn);
    }
    // Stops at 63, one short of the bound, for the nonce Hello is about to add.
    while (fresh_.size() >= kMostNonces) {
        fresh_.erase(std::min_element(fresh_.begin(), fresh_.end(), older));
    }
}

bool RemoteDesk::IsFresh(const std::string& nonce, Clock::time_point now) const {
    const auto found = fresh_.find(nonce);
    // Age is tested again here, as expired nonces are swept out only by a Hello.
    return found != fresh_.end() && now - found->second.given < kNonceLife;
}

std::optional<std::string> RemoteDesk::Pair(const std::string& address, const std::string& nonce,
                                            const std::string& name, const std::string& proof,
                                            Clock::time_point now) {
    if (!throttle_.Allows(address, now)) {
        return std::nullopt;
    }
    // Tested before the ticket is redeemed, so a full list or a stale nonce never reaches Redeem.
    if (!IsFresh(nonce, now) || phones_.All().size() >= PairedPhones::kMostPhones) {
        throttle_.Failed(address, now);
        return std::nullopt;
    }
    std::optional<PairingDesk::Paired> paired = pairing_.Redeem(nonce, name, proof, now);
    if (!paired) {
        throttle_.Failed(address, now);
        return std::nullopt;
    }
    fresh_.erase(nonce);  // a nonce serves one pairing or one opening
    throttle_.Held(address);
    phones_.Add(PairedPhone{paired->phoneId, name, paired->key, 0});
    return paired->phoneId;
}

bool RemoteDesk::Open(const std::string& address, const std::string& nonce,
                      const std::string& phoneId, const std::string& proof, Clock::time_point now,
                      std::int64_t wallSeconds) {
    if (!throttle_.Allows(address, now)) {
        return false;
    }
    const PairedPhone* phone = phones_.Find(phoneId);
    if (phone == nullptr || !IsFresh(nonce, now) ||
        !ProofMatches(ProofOf(crypto_, phone->key, ProvenMessage("open", nonce, 0, phoneId)),
                      proof)) {
        throttle_.Failed(address, now);
        return false;
    }
    fresh_.erase(nonce);  // a nonce serves one pairing or one opening
    throttle_.Held(address);
    phones_.Seen(phoneId, wallSeconds);
    // Done before the new connection goes in, or that one would be closed as well; the older
    // nonces wait in `closed_` for TakeClosed.
    const std::vector<std::string> older = CloseConnectionsOf(phoneId);
    closed_.insert(closed_.end(), older.begin(), older.end());
    open_.insert_or_assign(nonce, RemoteConnection(nonce, phoneId, phone->key));
    return true;
}

bool RemoteDesk::Tap(const std::string& address, const std::string& nonce, std::uint64_t counter,
                     const std::string& action, const std::string& proof, Clock::time_point now) {
    if (!throttle_.Allows(address, now)) {
        return false;
    }
    const auto found = open_.find(nonce);
    // A tap sent again fails here, as its counter is no longer above the last one taken, and
    // counts as a failure just like a bad proof.
    if (found == open_.end() || !found->second.Take(crypto_, "tap", counter, action, proof)) {
        throttle_.Failed(address, now);
        return false;
    }
    return true;
}

std::vector<std::string> RemoteDesk::Forget(const std::string& phoneId) {
    phones_.Forget(phoneId);
    // These nonces go straight to the caller, not through `closed_` as those from Open do.
    return CloseConnectionsOf(phoneId);
}

std::vector<std::string> RemoteDesk::CloseConnectionsOf(const std::string& phoneId) {
    std::vector<std::string> closed;
    std::erase_if(open_, [&](const auto& entry) {
        const bool phones = entry.second.PhoneId() == phoneId;
        if (phones) {
            closed.push_back(entry.first);
        }
        return phones;
    });
    return closed;
}

RemoteConnection* RemoteDesk::Connection(const std::string& nonce) {
    const auto found = open_.find(nonce);
    return found == open_.end() ? nullptr : &found->second;
}

std::vector<std::string> RemoteDesk::OpenNonces() const {
    std::vector<std::string> nonces;
    for (const auto& [nonce, connection] : open_) {
        nonces.push_back(nonce);
    }
    return nonces;
}

}  // namespace brine
