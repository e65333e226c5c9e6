#include "shell/ActionRunner.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"
#include "command/CommandRequest.h"

namespace brine {
namespace {

using std::chrono::milliseconds;
using test::ShellHarness;

struct Runner : testing::Test {
    ShellHarness h;
    std::vector<std::string> events;
    void SetUp() override { h.shell.Start(); }
    ActionRunner::Reply Record(std::string what = "") {
        return [this, what](const std::string& reply) { events.push_back(what + reply); };
    }
    // A portrait that is gone: the next own vessel handler (and the poll that runs it) fails.
    void LosePortrait() {
        h.SetDataValue("==HomeVessel==", "Cutter");
        h.files.files.erase(PathIn(test::Harness::kWork, "images/cutter.png"));
    }
};

TEST_F(Runner, StartsThePollOnlyAfterACompletedStartUp) {
    EXPECT_TRUE(h.host.Running(ShellTimer::Poll));
    EXPECT_EQ(h.host.timers[ShellTimer::Poll].interval, milliseconds(1000));
    ShellHarness broken;
    broken.files.files.erase(test::Harness::kConfig);
    broken.shell.Start();
    EXPECT_EQ(broken.host.boxes,
              std::vector<std::string>{"Cannot open file " + test::Harness::kConfig + "."});
    EXPECT_FALSE(broken.host.Running(ShellTimer::Poll));
}

// A folder that takes no new file (a zip unpacked where the player may not write): the error
// is followed by what to do. A save that fails later is the folder's passing fault, not that.
TEST(RunnerInAFolderThatRefusesWriting, SaysWhatToDoAfterTheError) {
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
    later.Runner().PressPicture(PictureId::Image7);
    later.Runner().ReleasePicture(PictureId::Image7);
    ASSERT_EQ(later.host.boxes.size(), 1u);
    EXPECT_EQ(later.host.boxes[0].find("Write elsewhere."), std::string::npos);
}

TEST_F(Runner, AButtonIsHiddenWhilePressedAndActsOnItsRelease) {
    h.Runner().PressPicture(PictureId::Image7);
    EXPECT_FALSE(h.form.visible[PictureId::Image7]);
    EXPECT_EQ(h.State().Home.Damage, 0);
    h.Runner().ReleasePicture(PictureId::Image7);
    EXPECT_TRUE(h.form.visible[PictureId::Image7]);
    EXPECT_EQ(h.State().Home.Damage, 2);
    h.Runner().PressPicture(PictureId::Image1);  // no button: nothing
    EXPECT_FALSE(h.form.visible.contains(PictureId::Image1));
}

TEST_F(Runner, ALastingPollFaultShowsOneBoxNotOneATick) {
    LosePortrait();
    for (int tick = 0; tick < 5; ++tick) {
        h.host.Fire(ShellTimer::Poll);
    }
    EXPECT_EQ(h.host.boxes.size(), 1u);
    h.files.files[PathIn(test::Harness::kWork, "images/cutter.png")] = "picture";
    h.host.Fire(ShellTimer::Poll);
    EXPECT_EQ(h.State().Home.VesselName, "Cutter");
    EXPECT_EQ(h.host.boxes.size(), 1u);
}

// While a box is open the window takes nothing: ticks wait, a key press does nothing, a request
// is refused; a dialog opened from the menu holds nothing.
TEST_F(Runner, AnOpenErrorBoxHoldsTicksKeysAndRequests) {
    h.host.whileBoxOpen = [this](const std::string&) {
        EXPECT_FALSE(h.Runner().TakesActions());
        h.SetDataValue("==HomeDmg==", "5000000");
        h.host.Fire(ShellTimer::Poll);
        h.Runner().KeyDown(PlayerAction::EnemyHit);
        h.Runner().Tap(PlayerAction::EnemyHit, Record("inside box: "));
        EXPECT_EQ(h.State().Home.Damage, 0);
    };
    LosePortrait();
    h.Runner().Label4DoubleClicked();
    EXPECT_EQ(events, std::vector<std::string>{"inside box: " + ErrorReply(kBoxOpenReason)});
    EXPECT_TRUE(h.Runner().HeldKeys().empty());
    EXPECT_TRUE(h.Runner().TakesActions());
    EXPECT_EQ(h.State().Enemy.Hits, 0);
}

// The command route runs the click's own handlers: the pressed look for a moment, then the
// action; a client learns the outcome before any error box opens.
TEST_F(Runner, ATappedActionHoldsItsPressAndRepliesOnceItRan) {
    h.Runner().Tap(PlayerAction::OwnHit, Record());
    EXPECT_FALSE(h.form.visible[PictureId::Image7]);  // held
    EXPECT_EQ(h.host.timers[ShellTimer::TapRelease].interval, ActionRunner::kTapHold);
    h.Pass(milliseconds(50));
    h.Runner().Tap(PlayerAction::EnemyHit, Record());
    h.Pass(milliseconds(50));
    h.host.Fire(ShellTimer::TapRelease);
    EXPECT_TRUE(h.form.visible[PictureId::Image7]);
    EXPECT_EQ(events, std::vector<std::string>{"ok\n"});
    EXPECT_EQ(h.DataValue("==HDRepair=="), ":HMHT:");
    EXPECT_EQ(h.host.timers[ShellTimer::TapRelease].interval, milliseconds(50));  // the next
    h.Pass(milliseconds(50));
    h.host.Fire(ShellTimer::TapRelease);
    EXPECT_EQ(events, (std::vector<std::string>{"ok\n", "ok\n"}));
    EXPECT_EQ(h.State().Enemy.Hits, 1);

    h.host.whileBoxOpen = [this](const std::string& text) { events.push_back("box: " + text); };
    LosePortrait();
    h.Runner().Tap(PlayerAction::Reread, Record());  // no button: released at once
    const std::string error =
        "Cannot open file " + PathIn(test::Harness::kWork, "images/cutter.png") + ".";
    EXPECT_EQ(events, (std::vector<std::string>{"ok\n", "ok\n", "error: " + error + "\n",
                                                "box: " + error}));
}

// A re-read of a file written a moment ago is answered once the early poll has taken it.
TEST_F(Runner, ARereadWaitsForTheFileToSettleWithoutWaiting) {
    h.WriteDataNow(test::DataFileText("Sloop", "5000000", ""));
    h.Pass(milliseconds(20));
    h.Runner().Tap(PlayerAction::Reread, Record());
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(h.host.Running(ShellTimer::EarlyPoll));
    EXPECT_EQ(h.host.timers[ShellTimer::EarlyPoll].interval, milliseconds(230));
    h.Pass(milliseconds(230));
    h.host.Fire(ShellTimer::EarlyPoll);
    EXPECT_EQ(events, std::vector<std::string>{"ok\n"});
    EXPECT_EQ(h.State().Home.Damage, 5);
}

TEST_F(Runner, AHeldKeyCountsOnceAndRolledKeysEachOnce) {
    h.Runner().KeyDown(PlayerAction::OwnHit);
    h.Runner().KeyDown(PlayerAction::OwnHit);  // a repeat while held
    h.Runner().KeyDown(PlayerAction::EnemyHit);
    EXPECT_FALSE(h.form.visible[PictureId::Image7]);
    EXPECT_FALSE(h.form.visible[PictureId::Image8]);
    h.Runner().KeyUp(PlayerAction::OwnHit);
    h.Runner().KeyUp(PlayerAction::EnemyHit);
    h.Runner().KeyUp(PlayerAction::EnemyHit);  // already up
    EXPECT_EQ(h.State().Home.Hits, 1);
    EXPECT_EQ(h.State().Enemy.Hits, 1);
    EXPECT_TRUE(h.Runner().HeldKeys().empty());
}

TEST_F(Runner, ClosingStopsThePolls) {
    h.shell.Close();
    EXPECT_FALSE(h.host.Running(ShellTimer::Poll));
    EXPECT_FALSE(h.host.Running(ShellTimer::EarlyPoll));
}

}  // namespace
}  // namespace brine
