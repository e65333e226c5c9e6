/*
 * Computes SHA-256 digests, plain or keyed, and fills buffers with random bytes through BCrypt.
 * Both digest methods share one function, which opens a provider, feeds it the bytes in one piece
 * and closes it again at each call, so no state lasts between calls. Failure comes back as nullopt
 * or false.
 */
#include "io/Win32Crypto.h"

#include <windows.h>

#include <bcrypt.h>

namespace brine {

namespace {

// SHA-256 of the bytes, keyed (HMAC) when a key is given.
std::optional<Sha256Digest> Digest(std::span<const std::uint8_t> key, std::string_view bytes,
                                   bool keyed) {
    Sha256Digest digest{};
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (::BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr,
                                      keyed ? BCRYPT_ALG_HANDLE_HMAC_FLAG : 0) != 0) {
        return std::nullopt;
    }
    BCRYPT_HASH_HANDLE hash = nullptr;
    // With no buffer passed, BCrypt allocates the hash object itself and frees it when the hash is
    // destroyed. The const_casts only satisfy the C signatures: key and bytes are read, not
    // changed.
    bool hashed = ::BCryptCreateHash(algorithm, &hash, nullptr, 0,
                                     keyed ? const_cast<PUCHAR>(key.data()) : nullptr,
                                     keyed ? static_cast<ULONG>(key.size()) : 0, 0) == 0;
    if (hashed) {
        hashed = ::BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                                  static_cast<ULONG>(bytes.size()), 0) == 0 &&
                 ::BCryptFinishHash(hash, digest.data(), static_cast<ULONG>(digest.size()), 0) == 0;
        ::BCryptDestroyHash(hash);
    }
    ::BCryptCloseAlgorithmProvider(algorithm, 0);
    return hashed ? std::optional(digest) : std::nullopt;
}

}  // namespace

std::optional<Sha256Digest> Win32Crypto::Sha256(std::string_view bytes) const {
    return Digest({}, bytes, false);
}

std::optional<Sha256Digest> Win32Crypto::HmacSha256(std::span<const std::uint8_t> key,
                                                    std::string_view bytes) const {
    return Digest(key, bytes, true);
}

bool Win32Crypto::Random(std::span<std::uint8_t> bytes) const {
    // The system-preferred flag is what allows the null algorithm handle.
    return ::BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()),
                             BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
}

}  // namespace brine
