/*
 * Runs the whole shell on a fake host to check when the regular and early poll timers run and what
 * a tick does. The tests move the clock with Pass and fire timers themselves with Fire, so a tick
 * happens exactly where a test puts it.
 */
#include "shell/PollTicker.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"

namespace brine {
namespace {

using std::chrono::milliseconds;
using test::ShellHarness;

TEST(PollTicker, StartsEachSecondOnlyAfterACompletedStartUpAndStopsOnClosing) {
    ShellHarness h;
    h.shell.Start();
    EXPECT_TRUE(h.host.Running(ShellTimer::Poll));
    EXPECT_EQ(h.host.timers[ShellTimer::Poll].interval, milliseconds(1000));
    h.shell.Close();
    EXPECT_FALSE(h.host.Running(ShellTimer::Poll));
    EXPECT_FALSE(h.host.Running(ShellTimer::EarlyPoll));

    ShellHarness broken;
    // The file has to go before Start, which is where the missing configuration shows its box and
    // leaves the poll timer off.
    broken.files.files.erase(test::Harness::kConfig);
    broken.shell.Start();
    EXPECT_EQ(broken.host.boxes,
              std::vector<std::string>{"Cannot open file " + test::Harness::kConfig + "."});
    EXPECT_FALSE(broken.host.Running(ShellTimer::Poll));
}

TEST(PollTicker, ALastingPollFaultShowsOneBoxNotOneATick) {
    ShellHarness h;
    h.shell.Start();
    h.LosePortrait();
    // Five failing ticks must leave a single box; a box for each tick would bury the player.
    for (int tick = 0; tick < 5; ++tick) {
        h.host.Fire(ShellTimer::Poll);
    }
    EXPECT_EQ(h.host.boxes.size(), 1u);
    // With the picture back, the next tick takes over the vessel that the earlier ones could not,
    // and adds no box.
    h.files.files[PathIn(test::Harness::kWork, "images/cutter.png")] = "picture";
    h.host.Fire(ShellTimer::Poll);
    EXPECT_EQ(h.State().Home.VesselName, "Cutter");
    EXPECT_EQ(h.host.boxes.size(), 1u);
}

// A re-read of a file written a moment ago is answered once the early poll has taken it.
TEST(PollTicker, ARereadWaitsForTheFileToSettleWithoutWaiting) {
    ShellHarness h;
    h.shell.Start();
    h.WriteDataNow(test::DataFileText("Sloop", "5000000", ""));
    h.Pass(milliseconds(20));
    h.shell.Tap(PlayerAction::Reread, h.Record());
    EXPECT_TRUE(h.events.empty());
    ASSERT_TRUE(h.host.Running(ShellTimer::EarlyPoll));
    // The file is 20 ms old and the early poll is due in 230 ms, that is 250 ms after the write.
    EXPECT_EQ(h.host.timers[ShellTimer::EarlyPoll].interval, milliseconds(230));
    h.Pass(milliseconds(230));
    h.host.Fire(ShellTimer::EarlyPoll);
    EXPECT_EQ(h.events, std::vector<std::string>{"ok\n"});
    // The data file holds damage in millionths: 5000000 reads as 5.
    EXPECT_EQ(h.State().Home.Damage, 5);
}

}  // namespace
}  // namespace brine
