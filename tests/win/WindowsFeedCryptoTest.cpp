#include "win/WindowsFeedCrypto.h"

#include <gtest/gtest.h>

#include "FeedCryptoChecks.h"

namespace brine {
namespace {

TEST(WindowsFeedCrypto, HashesAsTheStandardSaysAndDrawsRandomTokens) {
    test::CheckFeedCrypto(WindowsFeedCrypto());
}

}  // namespace
}  // namespace brine
