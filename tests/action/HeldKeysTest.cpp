#include "action/HeldKeys.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

// A held key repeats as presses: one press shows, one release runs; rolled keys each run once,
// in the order they come up.
TEST(HeldKeys, HeldKeysRunOncePerPressInTheOrderTheyComeUp) {
    HeldKeys keys;
    EXPECT_TRUE(keys.Press(PlayerAction::OwnHit));
    EXPECT_FALSE(keys.Press(PlayerAction::OwnHit));  // repeating while held
    EXPECT_TRUE(keys.Press(PlayerAction::Ram));
    EXPECT_EQ(keys.Held().size(), 2u);
    EXPECT_TRUE(keys.Release(PlayerAction::Ram));
    EXPECT_FALSE(keys.Release(PlayerAction::Ram));    // up once
    EXPECT_FALSE(keys.Release(PlayerAction::Score));  // never pressed
    EXPECT_TRUE(keys.Release(PlayerAction::OwnHit));
    EXPECT_TRUE(keys.Held().empty());
    EXPECT_TRUE(keys.Press(PlayerAction::OwnHit));  // a new press
    keys.Clear();
    EXPECT_FALSE(keys.Release(PlayerAction::OwnHit));
}

}  // namespace
}  // namespace brine
