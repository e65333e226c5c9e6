// The feed's secret: a random 128-bit token the player is shown once, of which only the
// SHA-256 is kept. A request's token is checked against that hash in constant time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "io/Crypto.h"

namespace brine {

struct FeedToken {
    std::string text;  // 32 lower-case hexadecimal digits, shown to the player once
    std::string hash;  // as FeedTokenHash gives it, what the settings keep
};

// A new token and its hash; none when the system's randomness or hash failed.
std::optional<FeedToken> NewFeedToken(const Crypto& crypto);
// The SHA-256 of a token, as 64 lower-case hexadecimal digits: what the settings keep.
std::optional<std::string> FeedTokenHash(const Crypto& crypto, std::string_view token);
// Whether the token's hash is `keptHash`; false when `keptHash` is not 64 hexadecimal digits.
// The time taken does not depend on where the two differ.
bool FeedTokenMatches(const Crypto& crypto, std::string_view token, std::string_view keptHash);

}  // namespace brine
