/*
 * Computes SHA-256 and HMAC-SHA-256 with Nettle and takes random bytes from the kernel. The
 * digests are made in one pass over a context local to the call, so calls share no state.
 */
#include "io/PosixCrypto.h"

#include <nettle/hmac.h>
#include <nettle/sha2.h>
#include <sys/random.h>

#include <cerrno>

namespace brine {

// Nettle's calls report no failure, so the optional returned here always holds a digest.
std::optional<Sha256Digest> PosixCrypto::Sha256(std::string_view bytes) const {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    Sha256Digest digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

std::optional<Sha256Digest> PosixCrypto::HmacSha256(std::span<const std::uint8_t> key,
                                                    std::string_view bytes) const {
    hmac_sha256_ctx context;
    hmac_sha256_set_key(&context, key.size(), key.data());
    hmac_sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    Sha256Digest digest{};
    hmac_sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

// getrandom may give less than asked (a signal, or older kernels' 32 MiB a call): the rest is
// asked for again, a bounded number of times.
bool PosixCrypto::Random(std::span<std::uint8_t> bytes) const {
    constexpr int kTries = 16;
    std::size_t done = 0;
    for (int tries = 0; done < bytes.size() && tries < kTries; ++tries) {
        const ssize_t got = ::getrandom(bytes.data() + done, bytes.size() - done, 0);
        // An interrupted call uses up one try and is repeated; other errors end the loop at once.
        if (got < 0 && errno != EINTR) {
            return false;
        }
        done += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
    // On false the span may be partly filled, so its content must not be used. An empty span
    // succeeds without a system call.
    return done == bytes.size();
}

}  // namespace brine
