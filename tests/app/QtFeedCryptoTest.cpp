/*
 * Hands a temporary QtFeedCrypto to CheckFeedCrypto; the test body itself asserts nothing.
 */
#include "app/QtFeedCrypto.h"

#include <gtest/gtest.h>

#include "FeedCryptoChecks.h"

namespace brine {
namespace {

TEST(QtFeedCrypto, HashesAsTheStandardSaysAndDrawsRandomTokens) {
    test::CheckFeedCrypto(QtFeedCrypto());
}

}  // namespace
}  // namespace brine
