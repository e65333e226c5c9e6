#include "shell/PlayerShell.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"
#include "history/BattleHistory.h"
#include "io/LineBuffer.h"
#include "io/WorkDir.h"

namespace brine {
namespace {

using std::chrono::milliseconds;
using test::ShellHarness;

TEST(PlayerShell, OpensWithTheSettingsLookWhereThePlayerLeftIt) {
    ShellHarness h;
    h.settings.values = {{"window/zoom", "2"}, {"window/position", "@Point(250 150)"}};
    h.shell.Prepare();
    WindowLook expected{true, 100, 2};
    expected.place = ScreenPoint{250, 150};
    EXPECT_EQ(h.host.look, expected);
    EXPECT_EQ(h.host.place, (ScreenPoint{250, 150}));

    ShellHarness unplugged;  // the place was on a screen that is gone
    unplugged.settings.values = {{"window/position", "@Point(2500 150)"}};
    unplugged.shell.Prepare();
    EXPECT_EQ(unplugged.host.place, std::nullopt);
}

TEST(PlayerShell, AMovedWindowsPlaceIsKeptOnceItRests) {
    ShellHarness h;
    h.host.place = ScreenPoint{300, 200};
    // A move just starts the timer; the place is written when it fires, so a drag does not write
    // the settings at each step.
    h.shell.WindowMoved();
    EXPECT_EQ(h.host.timers[ShellTimer::PlaceSave].interval, kPlaceSaveDelay);
    EXPECT_FALSE(h.settings.values.contains("window/position"));
    h.host.Fire(ShellTimer::PlaceSave);
    EXPECT_EQ(h.settings.values["window/position"], "@Point(300 200)");
}

// The kept enemy's portrait is gone at a start: a box says the battle waits for it, and the
// start with the portrait back brings the battle back.
TEST(PlayerShell, AKeptBattleThatCannotBeRestoredIsNamedInABox) {
    ShellHarness before;
    before.shell.Prepare();
    before.shell.Start();
    before.ChooseEnemy("Cutter");
    before.Press("HHHh");
    const std::string portrait = PathIn(ShellHarness::kWork, "images/cutter.png");

    ShellHarness held;
    held.files.files = before.files.files;
    held.files.files.erase(portrait);
    held.shell.Prepare();
    held.shell.Start();
    ASSERT_EQ(held.host.notes.size(), 1u);
    EXPECT_NE(held.host.notes[0].find("Cutter cannot be chosen"), std::string::npos)
        << held.host.notes[0];
    EXPECT_EQ(held.State().Enemy.Hits, 0);

    ShellHarness back;
    back.files.files = held.files.files;
    back.files.files[portrait] = "picture";
    back.shell.Prepare();
    back.shell.Start();
    EXPECT_TRUE(back.host.notes.empty());
    EXPECT_EQ(back.State().Enemy.Hits, 3);
}

// A history that cannot be added to is told in a note once, however many battles end meanwhile;
// they wait and are added at the next end that can write.
TEST(PlayerShell, AHistoryThatCannotBeAddedToIsToldOnce) {
    ShellHarness h;
    h.shell.Prepare();
    h.shell.Start();
    for (int battle = 0; battle < 2; ++battle) {
        h.Pass(milliseconds(1000));  // battles of their own times
        h.Click(PictureId::Image8);
        h.files.failingAppends = 100;
        h.Click(PictureId::Image12);  // reset: the battle ends
        h.files.failingAppends = 0;
    }
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_NE(h.host.notes[0].find("cannot be added to"), std::string::npos) << h.host.notes[0];
    h.Pass(milliseconds(1000));
    h.Click(PictureId::Image8);
    h.Click(PictureId::Image12);
    EXPECT_EQ(ReadBattleHistory(h.files.files.at(PathIn("/data", std::string(kBattlesFileName))))
                  .battles.size(),
              3u);
    EXPECT_EQ(h.host.notes.size(), 1u);
}

TEST(PlayerShell, ClosingLetsEveryKeyGoAndForgetsTheHeldOnes) {
    ShellHarness h;
    h.settings.values = {{"hotkeys/own-hit", "F9"}, {"hotkeys/enemy-hit", "F10"}};
    h.shell.Start();
    ASSERT_EQ(h.keys.grabbed.size(), 2u);
    // The key is left down on purpose: no release will arrive once the keys are let go, so Close
    // has to forget it.
    h.keys.Type(PlayerAction::OwnHit, true);
    ASSERT_EQ(h.shell.HeldKeys().size(), 1u);
    h.shell.Close();
    EXPECT_TRUE(h.keys.grabbed.empty());
    EXPECT_TRUE(h.shell.HeldKeys().empty());
}

// A folder that takes no new file (a zip unpacked where the player may not write): the error
// is followed by what to do. A save that fails later is the folder's passing fault, not that.
TEST(PlayerShell, AStartInAFolderThatRefusesWritingSaysWhatToDo) {
    ShellHarness h;
    h.files.files.erase(test::Harness::kData);
    h.files.failingWrites = 1000;
    h.shell.Start();
    ASSERT_EQ(h.host.boxes.size(), 1u);
    const std::string& box = h.host.boxes[0];
    EXPECT_NE(box.find(test::Harness::kData), std::string::npos) << box;
    EXPECT_TRUE(box.ends_with("\nWrite elsewhere.")) << box;
    EXPECT_FALSE(h.files.Exists(test::Harness::kData));

    ShellHarness later;
    later.shell.Start();
    later.files.failingWrites = 1000;
    later.Press(PictureId::Image7);
    later.shell.PointerUp();
    ASSERT_EQ(later.host.boxes.size(), 1u);
    EXPECT_EQ(later.host.boxes[0].find("Write elsewhere."), std::string::npos);
}

}  // namespace
}  // namespace brine
