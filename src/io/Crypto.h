// The system's hash, keyed hash and randomness, as the secrets of the tool's servers need them.
// Each system has its own (PosixCrypto, Win32Crypto), chosen by the build as the file stores are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace brine {

using Sha256Digest = std::array<std::uint8_t, 32>;

class Crypto {
  public:
    virtual ~Crypto() = default;
    // None when the system could not hash: a secret is then neither made nor matched.
    virtual std::optional<Sha256Digest> Sha256(std::string_view bytes) const = 0;
    // HMAC-SHA256 of the bytes under the key (RFC 2104); none when the system could not.
    virtual std::optional<Sha256Digest> HmacSha256(std::span<const std::uint8_t> key,
                                                   std::string_view bytes) const = 0;
    // Bytes from the system's source of randomness; false when it failed.
    virtual bool Random(std::span<std::uint8_t> bytes) const = 0;
};

}  // namespace brine
