/*
 * Makes the feed's tokens and checks them against a kept hash. Both sides hash the token's
 * hexadecimal text, not the random bytes behind it, so a token can be checked just as it was
 * shown.
 */
#include "feed/FeedSecret.h"

#include <optional>

#include "text/HexText.h"

namespace brine {

namespace {

std::string Hex(std::span<const std::uint8_t> bytes) {
    return HexText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::optional<std::string> FeedTokenHash(const Crypto& crypto, std::string_view token) {
    const auto hash = crypto.Sha256(token);
    return hash ? std::optional<std::string>(Hex(*hash)) : std::nullopt;
}

std::optional<FeedToken> NewFeedToken(const Crypto& crypto) {
    std::array<std::uint8_t, 16> bytes{};
    if (!crypto.Random(bytes)) {
        return std::nullopt;
    }
    std::string text = Hex(bytes);
    std::optional<std::string> hash = FeedTokenHash(crypto, text);
    if (!hash) {
        return std::nullopt;
    }
    return FeedToken{std::move(text), std::move(*hash)};
}

bool FeedTokenMatches(const Crypto& crypto, std::string_view token, std::string_view keptHash) {
    const auto digest = crypto.Sha256(token);
    // An empty or shortened kept hash matches no token. The 64 digits decode to 32 bytes, which
    // keeps the loop below inside both arrays.
    if (!digest || keptHash.size() != 64) {
        return false;
    }
    const std::array<std::uint8_t, 32>& hash = *digest;
    const std::optional<std::string> kept = FromHexText(keptHash);
    if (!kept) {
        return false;
    }
    // Differing bits pile up by OR and no byte ends the loop early: 0x0f against 0x0e leaves 1,
    // which later equal bytes cannot clear.
    unsigned difference = 0;
    for (std::size_t i = 0; i < hash.size(); ++i) {
        difference |= static_cast<unsigned>(hash[i] ^ static_cast<std::uint8_t>((*kept)[i]));
    }
    return difference == 0;
}

}  // namespace brine
