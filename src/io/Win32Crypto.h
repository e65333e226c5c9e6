// The hash and randomness on Windows: BCrypt's SHA-256 and HMAC, and its system generator.
#pragma once

#include "io/Crypto.h"

namespace brine {

class Win32Crypto : public Crypto {
  public:
    std::optional<Sha256Digest> Sha256(std::string_view bytes) const override;
    std::optional<Sha256Digest> HmacSha256(std::span<const std::uint8_t> key,
                                           std::string_view bytes) const override;
    bool Random(std::span<std::uint8_t> bytes) const override;
};

}  // namespace brine
