#include "feed/FeedSecret.h"

#include <gtest/gtest.h>

#include "FakeFeed.h"

namespace brine {
namespace {

// A token is 128 random bits in hexadecimal; only its hash is kept, and a token matches the
// hash it was kept as, and nothing else.
TEST(FeedSecret, MatchesOnlyTheTokenItWasKeptFor) {
    const test::FakeCrypto crypto;
    const FeedToken made = NewFeedToken(crypto).value();
    const std::string& token = made.text;
    EXPECT_EQ(token, "0102030405060708090a0b0c0d0e0f10");
    EXPECT_NE(NewFeedToken(crypto).value().text, token);
    const std::string kept = FeedTokenHash(crypto, token).value();
    EXPECT_EQ(made.hash, kept);
    ASSERT_EQ(kept.size(), 64u);
    EXPECT_EQ(kept.find(token), std::string::npos);
    std::string upper = kept;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const struct {
        const char* name;
        std::string token;
        std::string kept;
        bool matches;
    } rows[] = {
        {"the token", token, kept, true},
        {"the hash typed in capitals", token, upper, true},
        {"another token", "0102030405060708090a0b0c0d0e0f11", kept, false},
        {"the token cut short", token.substr(0, 31), kept, false},
        {"the hash itself as the token", kept, kept, false},
        {"no secret kept", token, "", false},
        {"a kept hash cut short", token, kept.substr(0, 62), false},
        {"a kept hash that is no hexadecimal", token, std::string(64, 'z'), false},
        {"an empty token", "", kept, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FeedTokenMatches(crypto, row.token, row.kept), row.matches);
    }
}

// A system whose hash or randomness fails makes no secret and matches none: it fails closed.
TEST(FeedSecret, AFailingSystemMakesAndMatchesNoSecret) {
    test::FakeCrypto crypto;
    const std::string token = NewFeedToken(crypto).value().text;
    const std::string kept = FeedTokenHash(crypto, token).value();
    crypto.fails = true;
    EXPECT_FALSE(NewFeedToken(crypto));
    EXPECT_FALSE(FeedTokenHash(crypto, token));
    EXPECT_FALSE(FeedTokenMatches(crypto, token, kept));
}

}  // namespace
}  // namespace brine
