#include "win/WindowsFeedCrypto.h"

#include <gtest/gtest.h>

#include <set>

#include "text/HexText.h"

namespace brine {
namespace {

std::string Hex(const std::array<std::uint8_t, 32>& digest) {
    return HexText(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

// The platform's SHA-256 against the standard's own examples, and tokens that differ.
TEST(WindowsFeedCrypto, HashesAsTheStandardSaysAndDrawsRandomTokens) {
    const WindowsFeedCrypto crypto;
    EXPECT_EQ(Hex(crypto.Sha256("abc").value()),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(crypto.Sha256("").value()),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    std::set<std::string> tokens;
    for (int i = 0; i < 100; ++i) {
        tokens.insert(NewFeedToken(crypto).value());
    }
    EXPECT_EQ(tokens.size(), 100u);
}

}  // namespace
}  // namespace brine
