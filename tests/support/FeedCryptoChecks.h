// What every system's FeedCrypto must do, checked alike on each: SHA-256 as the standard's own
// examples give it, and tokens that differ.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "feed/FeedSecret.h"
#include "text/HexText.h"

namespace brine::test {

inline void CheckFeedCrypto(const FeedCrypto& crypto) {
    const auto hex = [&crypto](std::string_view bytes) {
        const auto digest = crypto.Sha256(bytes);
        return digest ? HexText(std::string_view(reinterpret_cast<const char*>(digest->data()),
                                                 digest->size()))
                      : std::string("none");
    };
    EXPECT_EQ(hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    std::set<std::string> tokens;
    for (int i = 0; i < 100; ++i) {
        tokens.insert(NewFeedToken(crypto).value_or(FeedToken{}).text);
    }
    EXPECT_EQ(tokens.size(), 100u);
    EXPECT_FALSE(tokens.contains(""));
}

}  // namespace brine::test
