/*
 * Drives a connection in both directions: proven taps coming in and signed pushes going out. Both
 * are bound to the phone's key, the connection's nonce and a counter. Incoming counters must rise,
 * while the connection numbers its own messages from 1.
 */
#include "remote/RemoteConnection.h"

#include <gtest/gtest.h>

#include "io/NativeCrypto.h"

namespace brine {
namespace {

// Equal fills give equal keys, so KeyOf(8) stands for a different phone than KeyOf(7).
PhoneKey KeyOf(std::uint8_t fill) {
    PhoneKey key{};
    key.fill(fill);
    return key;
}

// Fixes the purpose to "tap"; the optional is dereferenced unchecked, so hashing must work.
std::string Proof(const Crypto& crypto, const PhoneKey& key, std::string_view nonce,
                  std::uint64_t counter, std::string_view body) {
    return *ProofOf(crypto, key, ProvenMessage("tap", nonce, counter, body));
}

// A tap is taken once, on its own connection, under its phone's key, with the body it was
// proven for.
TEST(RemoteConnection, TakesEachProvenMessageOnceAndNoOther) {
    const NativeCrypto crypto;
    const PhoneKey key = KeyOf(7);
    RemoteConnection connection("nonce-a", "0123456789abcdef", key);
    const std::string first = Proof(crypto, key, "nonce-a", 1, "own-hit");
    EXPECT_TRUE(connection.Take(crypto, "tap", 1, "own-hit", first));
    EXPECT_FALSE(connection.Take(crypto, "tap", 1, "own-hit", first)) << "replayed";

    // The last counter taken is 1. The first row has a matching proof and fails on order alone;
    // the others have a higher counter and fail on the proof.
    const struct {
        std::string name;
        std::uint64_t counter;
        std::string body;
        std::string proof;
    } refused[] = {
        {"an older counter", 0, "own-hit", Proof(crypto, key, "nonce-a", 0, "own-hit")},
        {"another connection's nonce", 2, "own-hit", Proof(crypto, key, "nonce-b", 2, "own-hit")},
        {"another phone's key", 2, "own-hit", Proof(crypto, KeyOf(8), "nonce-a", 2, "own-hit")},
        {"another body", 2, "reset", Proof(crypto, key, "nonce-a", 2, "own-hit")},
        {"another counter", 3, "own-hit", Proof(crypto, key, "nonce-a", 2, "own-hit")},
        {"no proof", 2, "own-hit", ""},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(connection.Take(crypto, "tap", c.counter, c.body, c.proof)) << c.name;
    }
    EXPECT_TRUE(
        connection.Take(crypto, "tap", 5, "reset", Proof(crypto, key, "nonce-a", 5, "reset")))
        << "a gap in the counter is no fault: a tap may have been lost";
    // Counter 4 was never used and its proof matches, but 5 has been taken, so a tap that arrives
    // late is lost.
    EXPECT_FALSE(
        connection.Take(crypto, "tap", 4, "reset", Proof(crypto, key, "nonce-a", 4, "reset")));
}

TEST(RemoteConnection, SignsItsOwnMessagesInOrder) {
    const NativeCrypto crypto;
    const PhoneKey key = KeyOf(7);
    RemoteConnection connection("nonce-a", "0123456789abcdef", key);
    // Sign reports the counter it used through its last argument, which the receiver needs to
    // rebuild the message.
    std::uint64_t first = 0, second = 0;
    const std::optional<std::string> a = connection.Sign(crypto, "{\"n\":1}", first);
    const std::optional<std::string> b = connection.Sign(crypto, "{\"n\":1}", second);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    // The purpose "push" keeps this signature from matching a tap with the same key, nonce,
    // counter and body.
    EXPECT_EQ(a, ProofOf(crypto, key, ProvenMessage("push", "nonce-a", 1, "{\"n\":1}")));
    EXPECT_NE(a, b) << "the same state twice is two messages";
}

}  // namespace
}  // namespace brine
