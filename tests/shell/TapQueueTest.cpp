#include "shell/TapQueue.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"

namespace brine {
namespace {

using std::chrono::milliseconds;

// The command route runs the click's own handlers: the pressed look for a moment, then the
// action; a client learns the outcome before any error box opens.
TEST(TapQueue, ATappedActionHoldsItsPressAndRepliesOnceItRan) {
    test::ShellHarness h;
    h.shell.Start();
    h.shell.Tap(PlayerAction::OwnHit, h.Record());
    EXPECT_FALSE(h.form.PictureOf(PictureId::Image7).shown);  // held
    EXPECT_EQ(h.host.timers[ShellTimer::TapRelease].interval, TapQueue::kHold);
    h.Pass(milliseconds(50));
    h.shell.Tap(PlayerAction::EnemyHit, h.Record());
    h.Pass(milliseconds(50));
    h.host.Fire(ShellTimer::TapRelease);
    EXPECT_TRUE(h.form.PictureOf(PictureId::Image7).shown);
    EXPECT_EQ(h.events, std::vector<std::string>{"ok\n"});
    EXPECT_EQ(h.DataValue("==HDRepair=="), ":HMHT:");
    EXPECT_EQ(h.host.timers[ShellTimer::TapRelease].interval, milliseconds(50));  // the next
    h.Pass(milliseconds(50));
    h.host.Fire(ShellTimer::TapRelease);
    EXPECT_EQ(h.events, (std::vector<std::string>{"ok\n", "ok\n"}));
    EXPECT_EQ(h.State().Enemy.Hits, 1);

    h.host.whileBoxOpen = [&h](const std::string& text) { h.events.push_back("box: " + text); };
    h.LosePortrait();
    h.shell.Tap(PlayerAction::Reread, h.Record());  // no button: released at once
    const std::string error = h.LostPortraitError();
    EXPECT_EQ(h.events, (std::vector<std::string>{"ok\n", "ok\n", "error: " + error + "\n",
                                                  "box: " + error}));
}

}  // namespace
}  // namespace brine
