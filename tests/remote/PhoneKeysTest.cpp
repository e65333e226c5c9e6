// The remote's derivations on the system's own HMAC, against values computed apart from this
// code (Python's hmac module): the phone's page must reach the same ones.
#include "remote/PhoneKeys.h"

#include <gtest/gtest.h>

#include <numeric>

#include "io/NativeCrypto.h"
#include "text/HexText.h"

namespace brine {
namespace {

// HexText reads characters, so the key's bytes are viewed as char without a copy; the view need
// only last for the call.
std::string Hex(const PhoneKey& key) {
    return HexText(std::string_view(reinterpret_cast<const char*>(key.data()), key.size()));
}

// Bytes 00, 01, 02 and so on: a fixed ticket, since the expected values below hold for this one
// alone.
PairingTicket CountingTicket() {
    PairingTicket ticket{};
    std::iota(ticket.begin(), ticket.end(), std::uint8_t{0});
    return ticket;
}

// These values pin the derivations and the message layout. A change to either breaks agreement
// with the page, so new values have to be computed independently, not copied from a failing run.
TEST(PhoneKeys, DeriveTheKeysAndProofsThePageDerives) {
    const NativeCrypto crypto;
    const PairingTicket ticket = CountingTicket();
    const std::optional<PhoneKey> pairing = PairingKeyOf(crypto, ticket);
    const std::optional<PhoneKey> phone = PhoneKeyOf(crypto, ticket, "0123456789abcdef");
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(pairing && phone);
    EXPECT_EQ(Hex(*pairing), "1d1aa350ebb0d0b32ad7831a7241b0c1c99b265c6291f831967212e72a3f6eed");
    EXPECT_EQ(Hex(*phone), "d3b86087a843cec9a87c85a8bf3293c2c5f18e3af009333b7d418dc5bf7f91c7");
    // The optional is compared directly with the text, so a failed hash shows as a mismatch rather
    // than a crash.
    EXPECT_EQ(ProofOf(crypto, *pairing, ProvenMessage("pair", "nonce-1", 0, "Pixel 7")),
              "52d145fd780bbd7525e83e9e902c46b64712f7ecd740afc70ad181a1f4db22f4");
    // The proof covers UTF-8 bytes: each accented letter is the two bytes C3 A9. A hex escape runs
    // on through any hex digits after it, so a letter from a to f could not directly follow one
    // here.
    EXPECT_EQ(ProofOf(crypto, *pairing,
                      ProvenMessage("pair", "nonce-1", 0, "T\xC3\xA9l\xC3\xA9phone de Zo\xC3\xA9")),
              "55abe904e12b744df92e9e6cb8f74cf64f36d0c75d9ce006f0c6bcffe9fb17fc");
    // From here the phone's key signs, not the pairing key, and an opening's body is the phone id
    // itself.
    EXPECT_EQ(ProofOf(crypto, *phone, ProvenMessage("open", "nonce-2", 0, "0123456789abcdef")),
              "a56d1f75811055628b6938f7ca663952649621dd1b848bcf01b34426b30342ae");
    EXPECT_EQ(ProofOf(crypto, *phone, ProvenMessage("tap", "nonce-1", 3, "own-hit")),
              "6d22ec44fda77634e2b24ae0c441111682319ad6b2c59c1325e3549b6629d775");
}

TEST(PhoneKeys, AProofMatchesOnlyItself) {
    const std::optional<std::string> expected = "52d145fd";
    const struct {
        // An empty expected value must differ from an empty proof: treating a missing hash as ""
        // would make the last row match.
        std::optional<std::string> expected;
        std::string given;
        bool matches;
    } cases[] = {
        {expected, "52d145fd", true},
        {expected, "52d145fe", false},   // the last digit
        {expected, "62d145fd", false},   // the first
        {expected, "52d145f", false},    // shorter
        {expected, "52d145fd0", false},  // longer
        {expected, "", false},
        {std::nullopt, "", false},  // the system could not hash: nothing matches
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProofMatches(c.expected, c.given), c.matches) << c.given;
    }
}

}  // namespace
}  // namespace brine
