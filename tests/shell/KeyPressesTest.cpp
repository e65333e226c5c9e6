#include "shell/KeyPresses.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"

namespace brine {
namespace {

TEST(KeyPresses, AHeldKeyCountsOnceAndRolledKeysEachOnce) {
    test::ShellHarness h;
    h.shell.Start();
    h.keys.Type(PlayerAction::OwnHit, true);
    h.keys.Type(PlayerAction::OwnHit, true);  // a repeat while held
    h.keys.Type(PlayerAction::EnemyHit, true);
    EXPECT_FALSE(h.form.PictureOf(PictureId::Image7).shown);
    EXPECT_FALSE(h.form.PictureOf(PictureId::Image8).shown);
    EXPECT_EQ(h.State().Home.Hits, 0);
    h.keys.Type(PlayerAction::OwnHit, false);
    h.keys.Type(PlayerAction::EnemyHit, false);
    h.keys.Type(PlayerAction::EnemyHit, false);  // already up
    EXPECT_EQ(h.State().Home.Hits, 1);
    EXPECT_EQ(h.State().Enemy.Hits, 1);
    EXPECT_TRUE(h.form.PictureOf(PictureId::Image7).shown);
    EXPECT_TRUE(h.shell.HeldKeys().empty());
}

// The binding dialog lets every key go: a key held then shows its button again and, when it
// comes up, runs nothing.
TEST(KeyPresses, AKeyHeldWhenTheKeysAreLetGoRunsNothing) {
    test::ShellHarness h;
    h.shell.Start();
    h.keys.Type(PlayerAction::OwnHit, true);
    EXPECT_FALSE(h.form.PictureOf(PictureId::Image7).shown);
    h.shell.Choose({MenuCommand::Hotkeys});
    EXPECT_TRUE(h.form.PictureOf(PictureId::Image7).shown);
    h.keys.Type(PlayerAction::OwnHit, false);
    EXPECT_EQ(h.State().Home.Hits, 0);
}

}  // namespace
}  // namespace brine
