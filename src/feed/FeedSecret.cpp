#include "feed/FeedSecret.h"

#include <optional>

#include "text/HexText.h"

namespace brine {

namespace {

std::string Hex(std::span<const std::uint8_t> bytes) {
    return HexText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::string NewFeedToken(const FeedCrypto& crypto) {
    std::array<std::uint8_t, 16> bytes{};
    crypto.Random(bytes);
    return Hex(bytes);
}

std::string FeedTokenHash(const FeedCrypto& crypto, std::string_view token) {
    return Hex(crypto.Sha256(token));
}

bool FeedTokenMatches(const FeedCrypto& crypto, std::string_view token, std::string_view keptHash) {
    const std::array<std::uint8_t, 32> hash = crypto.Sha256(token);
    if (keptHash.size() != 64) {
        return false;
    }
    const std::optional<std::string> kept = FromHexText(keptHash);
    if (!kept) {
        return false;
    }
    unsigned difference = 0;
    for (std::size_t i = 0; i < hash.size(); ++i) {
        difference |= static_cast<unsigned>(hash[i] ^ static_cast<std::uint8_t>((*kept)[i]));
    }
    return difference == 0;
}

}  // namespace brine
