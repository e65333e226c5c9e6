#include "remote/ProofThrottle.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

using namespace std::chrono_literals;

TEST(ProofThrottle, AfterFiveFailuresOneTryASecond) {
    ProofThrottle throttle;
    const ProofThrottle::Clock::time_point t0{};
    for (int i = 0; i < ProofThrottle::kFreeFailures; ++i) {
        ASSERT_TRUE(throttle.Allows("10.0.0.2", t0));
        throttle.Failed("10.0.0.2", t0);
    }
    EXPECT_FALSE(throttle.Allows("10.0.0.2", t0 + 500ms));
    EXPECT_TRUE(throttle.Allows("10.0.0.3", t0)) << "another address is not slowed";
    EXPECT_TRUE(throttle.Allows("10.0.0.2", t0 + 1s));
    EXPECT_FALSE(throttle.Allows("10.0.0.2", t0 + 1500ms)) << "one a second";
    throttle.Failed("10.0.0.2", t0 + 1500ms);
    EXPECT_TRUE(throttle.Allows("10.0.0.2", t0 + 2600ms));
    throttle.Held("10.0.0.2");
    EXPECT_TRUE(throttle.Allows("10.0.0.2", t0 + 2600ms)) << "a proof that held lifts it";
    EXPECT_TRUE(throttle.Allows("10.0.0.2", t0 + 2600ms));
}

// Failures from many addresses are remembered up to a bound: memory does not grow with them,
// and the addresses slowed last stay slowed.
TEST(ProofThrottle, RemembersABoundedNumberOfAddresses) {
    ProofThrottle throttle;
    ProofThrottle::Clock::time_point now{};
    for (int a = 0; a < 10'000; ++a) {
        now += 1ms;
        for (int i = 0; i < ProofThrottle::kFreeFailures; ++i) {
            throttle.Failed("10.1." + std::to_string(a), now);
        }
    }
    EXPECT_FALSE(throttle.Allows("10.1.9999", now));
    EXPECT_TRUE(throttle.Allows("10.1.0", now)) << "long quiet, dropped";
}

// One failure from each of many other addresses does not make the throttle forget a slowed one.
TEST(ProofThrottle, FailingOnceFromManyAddressesFreesNoSlowedOne) {
    ProofThrottle throttle;
    const ProofThrottle::Clock::time_point t0{};
    for (int i = 0; i < ProofThrottle::kFreeFailures; ++i) {
        throttle.Failed("fd00::1", t0);
    }
    for (int a = 0; a < 1000; ++a) {
        throttle.Failed("fd00::1:" + std::to_string(a), t0 + std::chrono::milliseconds(a));
    }
    EXPECT_FALSE(throttle.Allows("fd00::1", t0 + 999ms));
}

}  // namespace
}  // namespace brine
