// What each system's hash and randomness must do, checked alike on each (the Windows build runs
// this under Wine): SHA-256 as the standard's own examples give it, and draws that differ.
#include "io/NativeCrypto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "text/HexText.h"

namespace brine {
namespace {

std::string Hex(std::span<const std::uint8_t> bytes) {
    return HexText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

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
        ASSERT_TRUE(digest) << c.bytes.size() << " bytes";
        EXPECT_EQ(Hex(*digest), c.digest) << c.bytes.size() << " bytes";
    }
}

// Small draws all differ; a large draw is filled to its end.
TEST(NativeCrypto, DrawsRandomBytesOfAnySize) {
    const NativeCrypto crypto;
    std::set<std::string> draws;
    for (int i = 0; i < 100; ++i) {
        std::array<std::uint8_t, 16> bytes{};
        ASSERT_TRUE(crypto.Random(bytes));
        draws.insert(Hex(bytes));
    }
    EXPECT_EQ(draws.size(), 100u);
    std::vector<std::uint8_t> large(40u << 20, 0);
    ASSERT_TRUE(crypto.Random(large));
    const auto zero = [](std::uint8_t b) { return b == 0; };
    EXPECT_FALSE(std::all_of(large.end() - 4096, large.end(), zero));
}

}  // namespace
}  // namespace brine
