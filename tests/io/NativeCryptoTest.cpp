// What each system's hash and randomness must do, checked alike on each (the Windows build runs
// this under Wine): SHA-256 and HMAC-SHA256 as the standards' own examples give them, and draws
// that differ.
#include "io/NativeCrypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "text/HexText.h"

namespace brine {
namespace {

// HexText takes characters, so the bytes are viewed as char without a copy; a 32-byte digest gives
// 64 lower-case digits to compare with the tables.
std::string Hex(std::span<const std::uint8_t> bytes) {
    return HexText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The rows differ in how the input fills SHA-256's 64-byte blocks. The third has 56 bytes: with
// the padding byte and the 8-byte length that makes 65, so a second block is needed.
TEST(NativeCrypto, HashesAsTheStandardSays) {
    const struct {
        std::string bytes;
        std::string_view digest;
    } cases[] = {
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    const NativeCrypto crypto;
    for (const auto& c : cases) {
        const std::optional<Sha256Digest> digest = crypto.Sha256(c.bytes);
        // An empty optional must end the test here, since the next line dereferences it. The size
        // is printed because one input is a million characters long.
        ASSERT_TRUE(digest) << c.bytes.size() << " bytes";
        EXPECT_EQ(Hex(*digest), c.digest) << c.bytes.size() << " bytes";
    }
}

// RFC 4231's cases: short and long keys, short and long data.
TEST(NativeCrypto, KeyedHashesAsTheStandardSays) {
    // 131 bytes exceed the 64-byte block, so HMAC must first hash this key; the shorter keys in
    // the table are padded with zeros instead.
    const std::string longKey(131, '\xaa');
    const struct {
        std::string key;
        std::string bytes;
        std::string_view digest;
    } cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {longKey,
         "This is a test using a larger than block-size key and a larger than block-size data. "
         "The key needs to be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    const NativeCrypto crypto;
    for (const auto& c : cases) {
        // The span only views the row's key, which outlives the call.
        const std::span key(reinterpret_cast<const std::uint8_t*>(c.key.data()), c.key.size());
        const std::optional<Sha256Digest> digest = crypto.HmacSha256(key, c.bytes);
        ASSERT_TRUE(digest) << c.bytes;
        EXPECT_EQ(Hex(*digest), c.digest) << c.bytes;
    }
}

// Small draws all differ; a large draw is filled to its end.
TEST(NativeCrypto, DrawsRandomBytesOfAnySize) {
    const NativeCrypto crypto;
    // Equal draws would collapse into one entry, so the size counts the different ones. For 100
    // draws of 128 bits a repeat by chance is less likely than 1 in 2^115.
    std::set<std::string> draws;
    for (int i = 0; i < 100; ++i) {
        std::array<std::uint8_t, 16> bytes{};
        ASSERT_TRUE(crypto.Random(bytes));
        draws.insert(Hex(bytes));
    }
    EXPECT_EQ(draws.size(), 100u);
    // 40 MiB, more than a system source may hand out in one call. It starts as zeros so that a
    // part left unfilled can be told from random bytes.
    std::vector<std::uint8_t> large(40u << 20, 0);
    ASSERT_TRUE(crypto.Random(large));
    const auto zero = [](std::uint8_t b) { return b == 0; };
    // Only the last 4096 bytes are looked at: a draw that stopped early would leave them all zero,
    // which chance practically never does.
    EXPECT_FALSE(std::all_of(large.end() - 4096, large.end(), zero));
}

}  // namespace
}  // namespace brine
