// The pairing ticket: good once, for five minutes, for a page that proves it holds it; every
// other claim gets the same refusal and leaves a good ticket good.
#include "remote/PairingDesk.h"

#include <gtest/gtest.h>

#include "io/NativeCrypto.h"
#include "text/HexText.h"

namespace brine {
namespace {

using namespace std::chrono_literals;
using Clock = PairingDesk::Clock;

// Stands in for the page: it holds the ticket as hex and proves claims with it. It keeps only a
// reference to crypto, which must outlive it.
struct Claim {
    const Crypto& crypto;
    std::string ticketHex;

    // Decodes the hex to bytes, derives the pairing key and returns the proof over purpose "pair",
    // the nonce, counter 0 and the name. The optionals are dereferenced unchecked, so ticketHex
    // must be valid hex of no more bytes than a PairingTicket holds.
    std::string Proof(std::string_view nonce, std::string_view name) const {
        PairingTicket ticket{};
        const std::string bytes = *FromHexText(ticketHex);
        std::copy(bytes.begin(), bytes.end(), ticket.begin());
        return *ProofOf(crypto, *PairingKeyOf(crypto, ticket),
                        ProvenMessage("pair", nonce, 0, name));
    }
};

TEST(PairingDesk, PairsOnceWithAProofOfTheTicket) {
    const NativeCrypto crypto;
    PairingDesk desk(crypto);
    // Time is passed into each call, so minutes go by here without a sleep.
    const Clock::time_point t0{};
    const std::optional<std::string> ticket = desk.Issue(t0);
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->size(), 32u);  // 128 bits
    const Claim claim{crypto, *ticket};

    EXPECT_FALSE(desk.Redeem("n1", "Pixel 7", claim.Proof("n1", "Other name"), t0 + 1s))
        << "a proof for another name";
    EXPECT_FALSE(desk.Redeem("n2", "Pixel 7", claim.Proof("n1", "Pixel 7"), t0 + 1s))
        << "a proof for another nonce";
    // Sixty-four digits is the length of a real proof, so the value is what refuses it, not its
    // shape.
    EXPECT_FALSE(desk.Redeem("n1", "Pixel 7", std::string(64, '0'), t0 + 1s)) << "a wrong proof";
    EXPECT_TRUE(desk.Open(t0 + 1s)) << "a wrong claim leaves the ticket good";

    // Nonce n1 was in two refused claims already and still pairs: a refusal here uses up nothing.
    const std::optional<PairingDesk::Paired> paired =
        desk.Redeem("n1", "Pixel 7", claim.Proof("n1", "Pixel 7"), t0 + 2s);
    ASSERT_TRUE(paired);
    EXPECT_EQ(paired->phoneId.size(), 16u);
    PairingTicket bytes{};
    const std::string raw = *FromHexText(*ticket);
    std::copy(raw.begin(), raw.end(), bytes.begin());
    EXPECT_EQ(paired->key, *PhoneKeyOf(crypto, bytes, paired->phoneId))
        << "the page derives the same key from the ticket and the id";

    // A fresh nonce and a matching proof leave the spent ticket as the only reason to refuse.
    EXPECT_FALSE(desk.Redeem("n3", "Pixel 7", claim.Proof("n3", "Pixel 7"), t0 + 3s))
        << "the same ticket a second time";
    EXPECT_FALSE(desk.Open(t0 + 3s));
}

TEST(PairingDesk, ATicketLastsFiveMinutesAndANewOneEndsTheOld) {
    const NativeCrypto crypto;
    PairingDesk desk(crypto);
    const Clock::time_point t0{};
    const Claim old{crypto, *desk.Issue(t0)};
    // The limit is exclusive: open at 4:59, refused at exactly 5:00.
    EXPECT_TRUE(desk.Open(t0 + 4min + 59s));
    EXPECT_FALSE(desk.Redeem("n", "Phone", old.Proof("n", "Phone"), t0 + 5min)) << "expired";

    const Claim first{crypto, *desk.Issue(t0 + 6min)};
    const Claim second{crypto, *desk.Issue(t0 + 7min)};
    EXPECT_NE(first.ticketHex, second.ticketHex);
    // The first ticket is only one minute old here, so its replacement refuses it, not its age.
    EXPECT_FALSE(desk.Redeem("n", "Phone", first.Proof("n", "Phone"), t0 + 7min))
        << "a ticket given up for a newer one";
    EXPECT_TRUE(desk.Redeem("n", "Phone", second.Proof("n", "Phone"), t0 + 7min));

    desk.Issue(t0 + 8min);
    // Open is asked at the moment of issue, so only the withdrawal can explain the false.
    desk.Withdraw();  // the remote stopped
    EXPECT_FALSE(desk.Open(t0 + 8min));
}

}  // namespace
}  // namespace brine
