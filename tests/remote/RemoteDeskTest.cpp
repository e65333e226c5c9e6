// The remote's whole exchange on the system's own HMAC, as a page makes it: pair with the
// ticket's proof, open with the phone's key, tap under a counter; and each way in refused.
#include "remote/RemoteDesk.h"

#include <gtest/gtest.h>

#include "io/NativeCrypto.h"
#include "text/HexText.h"

namespace brine {
namespace {

using namespace std::chrono_literals;
using Clock = RemoteDesk::Clock;

// What the page knows and derives: the ticket from the address's fragment, then its phone id.
struct Page {
    // Only a reference, so the crypto must outlive the page.
    const Crypto& crypto;
    PairingTicket ticket{};
    std::string phoneId;

    // The copy does not check the size: the hex must decode to no more bytes than the ticket
    // holds.
    Page(const Crypto& c, const std::string& ticketHex) : crypto(c) {
        const std::string bytes = *FromHexText(ticketHex);
        std::copy(bytes.begin(), bytes.end(), ticket.begin());
    }
    // Signed with the key derived from the ticket alone, since there is no phone id before
    // pairing.
    std::string PairProof(const std::string& nonce, const std::string& name) const {
        return *ProofOf(crypto, *PairingKeyOf(crypto, ticket),
                        ProvenMessage("pair", nonce, 0, name));
    }
    // Derived anew on each call, so it is right only once phoneId has been set from the pairing's
    // answer.
    PhoneKey Key() const { return *PhoneKeyOf(crypto, ticket, phoneId); }
    std::string OpenProof(const std::string& nonce) const {
        return *ProofOf(crypto, Key(), ProvenMessage("open", nonce, 0, phoneId));
    }
    // The nonce, counter and action are all under the proof, so none of them can be changed
    // afterwards.
    std::string TapProof(const std::string& nonce, std::uint64_t n,
                         const std::string& action) const {
        return *ProofOf(crypto, Key(), ProvenMessage("tap", nonce, n, action));
    }
};

// A desk with one phone already paired and a fresh nonce, not yet opened, for the test to use.
// Members are built in the order they are declared, so crypto has to stand before the desk that
// takes it.
struct Paired {
    NativeCrypto crypto;
    RemoteDesk desk{crypto, PairedPhones{}};
    Clock::time_point now{};
    // Optional because a Page cannot be built before the desk has issued a ticket.
    std::optional<Page> page;
    std::string nonce;

    Paired() {
        page.emplace(crypto, *desk.Pairing().Issue(now));
        const std::string pairing = *desk.Hello("10.0.0.2", now);
        // A refused pairing leaves an empty id, which shows up in a test as a wrong id length or a
        // failed opening.
        page->phoneId =
            desk.Pair("10.0.0.2", pairing, "Pixel 7", page->PairProof(pairing, "Pixel 7"), now)
                .value_or("");
        // Pairing used its own nonce; opening a connection takes another.
        nonce = *desk.Hello("10.0.0.2", now);
    }
};

TEST(RemoteDesk, PairsOpensAndTakesEachTapOnce) {
    Paired p;
    ASSERT_EQ(p.page->phoneId.size(), 16u);
    ASSERT_EQ(p.desk.Phones().All().size(), 1u);
    EXPECT_EQ(p.desk.Phones().All()[0].name, "Pixel 7");
    // The last argument is what the phone's lastSeen becomes. It is separate from p.now, the clock
    // that nonces and the throttle are measured by.
    ASSERT_TRUE(p.desk.Open("10.0.0.2", p.nonce, p.page->phoneId, p.page->OpenProof(p.nonce), p.now,
                            1700000000));
    EXPECT_EQ(p.desk.Phones().All()[0].lastSeen, 1700000000);
    EXPECT_TRUE(p.desk.Tap("10.0.0.2", p.nonce, 1, "own-hit",
                           p.page->TapProof(p.nonce, 1, "own-hit"), p.now));
    EXPECT_FALSE(p.desk.Tap("10.0.0.2", p.nonce, 1, "own-hit",
                            p.page->TapProof(p.nonce, 1, "own-hit"), p.now))
        << "replayed";
    EXPECT_TRUE(
        p.desk.Tap("10.0.0.2", p.nonce, 2, "reset", p.page->TapProof(p.nonce, 2, "reset"), p.now));
}

// In these cases one thing at a time is wrong and the rest is as a real page would send it.
TEST(RemoteDesk, RefusesEveryOtherWayIn) {
    Paired p;
    const std::string other = *p.desk.Hello("10.0.0.2", p.now);
    EXPECT_FALSE(
        p.desk.Open("10.0.0.2", other, p.page->phoneId, p.page->OpenProof(p.nonce), p.now, 0))
        << "a proof for another nonce";
    // The proof matches this invented nonce, so the refusal rests on the desk knowing which nonces
    // it gave.
    EXPECT_FALSE(p.desk.Open("10.0.0.2", "feedfeedfeedfeed", p.page->phoneId,
                             p.page->OpenProof("feedfeedfeedfeed"), p.now, 0))
        << "a nonce the tally never gave";
    EXPECT_FALSE(
        p.desk.Open("10.0.0.2", other, "0000000000000000", p.page->OpenProof(other), p.now, 0))
        << "an unknown phone";
    // The nonce is real and the tap proof matches, yet a nonce carries no taps until an Open has
    // succeeded on it.
    EXPECT_FALSE(
        p.desk.Tap("10.0.0.2", other, 1, "own-hit", p.page->TapProof(other, 1, "own-hit"), p.now))
        << "a tap on a connection never opened";
    const std::string late = *p.desk.Hello("10.0.0.2", p.now);
    // The life is exclusive: a nonce is dead at exactly kNonceLife. Coming from an address with no
    // failures yet, the request cannot be refused by the throttle instead.
    EXPECT_FALSE(p.desk.Open("10.0.0.3", late, p.page->phoneId, p.page->OpenProof(late),
                             p.now + RemoteDesk::kNonceLife, 0))
        << "a nonce past its life";

    const std::string again = *p.desk.Hello("10.0.0.2", p.now);
    // The fixture's pairing spent the ticket, so a fresh nonce and a matching proof do not help.
    EXPECT_FALSE(
        p.desk.Pair("10.0.0.4", again, "Second", p.page->PairProof(again, "Second"), p.now))
        << "the ticket a second time";
}

TEST(RemoteDesk, AForgottenPhoneIsClosedAndItsKeyStopsWorking) {
    Paired p;
    ASSERT_TRUE(
        p.desk.Open("10.0.0.2", p.nonce, p.page->phoneId, p.page->OpenProof(p.nonce), p.now, 0));
    // Forget returns the nonces of the connections it ended, so that the caller can close their
    // streams.
    EXPECT_EQ(p.desk.Forget(p.page->phoneId), std::vector<std::string>{p.nonce});
    EXPECT_TRUE(p.desk.Phones().All().empty());
    EXPECT_FALSE(p.desk.Tap("10.0.0.2", p.nonce, 1, "own-hit",
                            p.page->TapProof(p.nonce, 1, "own-hit"), p.now));
    // The page can still derive its key and signs a fresh nonce correctly; it fails because the
    // desk no longer has the phone.
    const std::string next = *p.desk.Hello("10.0.0.2", p.now);
    EXPECT_FALSE(p.desk.Open("10.0.0.2", next, p.page->phoneId, p.page->OpenProof(next), p.now, 0));
}

// A nonce serves once: an opening seen on the network and sent again is refused, so no
// connection starts again at counter 0.
TEST(RemoteDesk, ANonceOpensOneConnectionOnce) {
    Paired p;
    ASSERT_TRUE(
        p.desk.Open("10.0.0.2", p.nonce, p.page->phoneId, p.page->OpenProof(p.nonce), p.now, 0));
    // Moves the connection's counter to 1. Were the second opening below accepted, counting would
    // restart and this same tap would be taken again.
    ASSERT_TRUE(
        p.desk.Tap("10.0.0.2", p.nonce, 1, "ram", p.page->TapProof(p.nonce, 1, "ram"), p.now));
    EXPECT_FALSE(
        p.desk.Open("10.0.0.2", p.nonce, p.page->phoneId, p.page->OpenProof(p.nonce), p.now, 0))
        << "the same opening again";
    EXPECT_FALSE(
        p.desk.Tap("10.0.0.2", p.nonce, 1, "ram", p.page->TapProof(p.nonce, 1, "ram"), p.now))
        << "and its first tap once more";
}

TEST(RemoteDesk, ForgettingOnePhoneLeavesTheOthers) {
    Paired p;
    // The first ticket was spent by the fixture, so a second phone needs one of its own.
    const std::string ticket = *p.desk.Pairing().Issue(p.now);
    Page second(p.crypto, ticket);
    const std::string pairing = *p.desk.Hello("10.0.0.2", p.now);
    second.phoneId =
        p.desk.Pair("10.0.0.3", pairing, "Tablet", second.PairProof(pairing, "Tablet"), p.now)
            .value_or("");
    ASSERT_EQ(p.desk.Phones().All().size(), 2u);
    const std::string other = *p.desk.Hello("10.0.0.2", p.now);
    ASSERT_TRUE(
        p.desk.Open("10.0.0.2", p.nonce, p.page->phoneId, p.page->OpenProof(p.nonce), p.now, 0));
    ASSERT_TRUE(p.desk.Open("10.0.0.3", other, second.phoneId, second.OpenProof(other), p.now, 0));
    EXPECT_EQ(p.desk.Forget(p.page->phoneId), std::vector<std::string>{p.nonce});
    // The second phone's connection keeps its key and its counter after the first phone is gone.
    EXPECT_TRUE(p.desk.Tap("10.0.0.3", other, 1, "ram", second.TapProof(other, 1, "ram"), p.now));
}

TEST(RemoteDesk, APhoneOpeningAnewClosesItsOlderConnection) {
    Paired p;
    ASSERT_TRUE(
        p.desk.Open("10.0.0.2", p.nonce, p.page->phoneId, p.page->OpenProof(p.nonce), p.now, 0));
    const std::string second = *p.desk.Hello("10.0.0.2", p.now);
    ASSERT_TRUE(
        p.desk.Open("10.0.0.2", second, p.page->phoneId, p.page->OpenProof(second), p.now, 0));
    // The older connection is ended by the new opening itself; TakeClosed is how the caller learns
    // which stream to close.
    EXPECT_EQ(p.desk.TakeClosed(), std::vector<std::string>{p.nonce});
    EXPECT_EQ(p.desk.OpenNonces(), std::vector<std::string>{second});
}

// After five wrong proofs from one address, one try a second, a right one included.
TEST(RemoteDesk, WrongProofsSlowTheirAddress) {
    Paired p;
    for (int i = 0; i < ProofThrottle::kFreeFailures; ++i) {
        // A new nonce for each try, so that the proof is the only thing wrong and counts as the
        // failure.
        const std::string n = *p.desk.Hello("10.0.0.9", p.now);
        EXPECT_FALSE(p.desk.Open("10.0.0.9", n, p.page->phoneId, std::string(64, '0'), p.now, 0));
    }
    EXPECT_FALSE(
        p.desk.Open("10.0.0.9", p.nonce, p.page->phoneId, p.page->OpenProof(p.nonce), p.now, 0))
        << "a right proof within the second";
    // The same nonce and proof succeed a second later, so a try refused by the throttle does not
    // use up the nonce.
    EXPECT_TRUE(p.desk.Open("10.0.0.9", p.nonce, p.page->phoneId, p.page->OpenProof(p.nonce),
                            p.now + 1s, 0))
        << "the next second's try";
    const std::string n = *p.desk.Hello("10.0.0.2", p.now);
    EXPECT_TRUE(p.desk.Open("10.0.0.2", n, p.page->phoneId, p.page->OpenProof(n), p.now, 0))
        << "another address is not slowed";
}

// One address that asks for nonce after nonce gives up its own oldest, not another's.
TEST(RemoteDesk, OneAddressCannotCrowdOutAnothersNonce) {
    Paired p;
    // The requests are 1 ms apart and span just under ten seconds, so the phone's nonce has to
    // outlast both the flood and that time.
    for (int i = 0; i < 10'000; ++i) {
        p.desk.Hello("10.0.0.66", p.now + std::chrono::milliseconds(i));
    }
    EXPECT_TRUE(p.desk.Open("10.0.0.2", p.nonce, p.page->phoneId, p.page->OpenProof(p.nonce),
                            p.now + 10s, 0));
}

// However many connections are begun and never used, the nonces held stay bounded: the
// oldest give way.
TEST(RemoteDesk, HoldsABoundedNumberOfNonces) {
    Paired p;
    for (int i = 0; i < 10'000; ++i) {
        // Spreads the requests over 250 addresses, 40 from each, so a limit per address is not
        // enough and the total must be bounded too.
        p.desk.Hello("10.0.5." + std::to_string(i % 250), p.now + std::chrono::milliseconds(i));
    }
    // At ten seconds old this nonce still opened in the test above, so here it was crowded out,
    // not expired.
    EXPECT_FALSE(p.desk.Open("10.0.0.2", p.nonce, p.page->phoneId, p.page->OpenProof(p.nonce),
                             p.now + 10s, 0));
    // A full store still gives a newcomer a working nonce, because the oldest makes room.
    const std::string kept = *p.desk.Hello("10.0.0.2", p.now + 10s);
    EXPECT_TRUE(
        p.desk.Open("10.0.0.2", kept, p.page->phoneId, p.page->OpenProof(kept), p.now + 10s, 0));
}

}  // namespace
}  // namespace brine
