// The live feed's hash and randomness on Windows: BCrypt's SHA-256 and its system generator.
#pragma once

#include "feed/FeedSecret.h"

namespace brine {

class WindowsFeedCrypto : public FeedCrypto {
  public:
    std::optional<std::array<std::uint8_t, 32>> Sha256(std::string_view bytes) const override;
    bool Random(std::span<std::uint8_t> bytes) const override;
};

}  // namespace brine
