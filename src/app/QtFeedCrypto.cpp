/*
 * Hashes with Qt and draws random bytes from the system generator, for callers that know only
 * FeedCrypto.
 */
#include "app/QtFeedCrypto.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

namespace brine {

std::optional<std::array<std::uint8_t, 32>> QtFeedCrypto::Sha256(std::string_view bytes) const {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Sha256);
    std::array<std::uint8_t, 32> digest{};
    // The copy below reads exactly 32 bytes, so a hash of another length is refused first.
    if (hash.size() != static_cast<qsizetype>(digest.size())) {
        return std::nullopt;
    }
    std::copy_n(reinterpret_cast<const std::uint8_t*>(hash.constData()), digest.size(),
                digest.begin());
    return digest;
}

bool QtFeedCrypto::Random(std::span<std::uint8_t> bytes) const {
    for (std::uint8_t& b : bytes) {
        // bounded(256) excludes its limit, giving 0 to 255, which fits a byte.
        b = static_cast<std::uint8_t>(QRandomGenerator::system()->bounded(256));
    }
    return true;  // the system generator has no failure to report
}

}  // namespace brine
