// The live feed's hash and randomness on Linux: Qt's SHA-256 and the system's random source.
#pragma once

#include "feed/FeedSecret.h"

namespace brine {

class QtFeedCrypto : public FeedCrypto {
  public:
    std::optional<std::array<std::uint8_t, 32>> Sha256(std::string_view bytes) const override;
    bool Random(std::span<std::uint8_t> bytes) const override;
};

}  // namespace brine
