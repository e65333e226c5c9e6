#include "shell/SoundCues.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"

namespace brine {
namespace {

using std::chrono::milliseconds;
using test::ShellHarness;

// Own hits by hotkey until the own ship has taken its whole maximum.
std::vector<Cue> HitUntilSunk(ShellHarness& h) {
    // The limit of 100 ends the loop even if hits stop adding damage, so a broken hotkey route
    // fails the test instead of hanging it.
    for (int k = 0; k < 100 && h.State().Home.Damage < h.State().Home.Max; ++k) {
        h.keys.Type(PlayerAction::OwnHit, true);
        h.keys.Type(PlayerAction::OwnHit, false);
    }
    return h.speaker.played;
}

TEST(SoundCues, AFightPlaysEachThresholdOnceAndAgainAfterAnUndo) {
    ShellHarness h;
    h.shell.Prepare();
    h.shell.Start();
    h.shell.Choose({MenuCommand::SoundCues});
    EXPECT_EQ(h.settings.values["sound/cues"], "true");
    EXPECT_EQ(HitUntilSunk(h), (std::vector<Cue>{Cue::OwnMelee, Cue::OwnSinking}));
    // Undoing the last hit is silent but takes the ship back below its maximum, so the next hit
    // crosses the threshold again and makes the third cue.
    h.keys.Type(PlayerAction::UndoOwn, true);
    h.keys.Type(PlayerAction::UndoOwn, false);
    EXPECT_EQ(h.speaker.played.size(), 2u);
    h.keys.Type(PlayerAction::OwnHit, true);
    h.keys.Type(PlayerAction::OwnHit, false);
    EXPECT_EQ(h.speaker.played.back(), Cue::OwnSinking);
    EXPECT_EQ(h.speaker.played.size(), 3u);
}

TEST(SoundCues, OffByDefaultAndTurningThemOnPlaysNothingForWhatHappened) {
    ShellHarness h;
    h.shell.Start();
    EXPECT_TRUE(HitUntilSunk(h).empty());
    h.shell.Choose({MenuCommand::SoundCues});
    // The ship was already at its maximum when sound came on, so a further hit crosses nothing.
    h.keys.Type(PlayerAction::OwnHit, true);
    h.keys.Type(PlayerAction::OwnHit, false);
    EXPECT_TRUE(h.speaker.played.empty());
}

// A start over a damaged ship plays nothing; a damage another program writes is taken over
// by the poll and counts as an event.
TEST(SoundCues, TheStartPlaysNothingAndATakeOverCounts) {
    ShellHarness h;
    h.settings.values["sound/cues"] = "true";
    h.files.files[test::Harness::kData] = test::DataFileText("Sloop", "15000000", "");
    h.shell.Prepare();
    h.shell.Start();
    EXPECT_EQ(h.State().Home.Damage, 15);
    EXPECT_TRUE(h.speaker.played.empty());
    h.Pass(milliseconds(2000));
    h.WriteDataNow(test::DataFileText("Sloop", "20000000", ""));
    // The file counts as still being written right after the write; a second later it has settled
    // and the poll accepts it.
    h.Pass(milliseconds(1000));
    h.host.Fire(ShellTimer::Poll);
    EXPECT_EQ(h.State().Home.Damage, 20);
    EXPECT_EQ(h.speaker.played, std::vector<Cue>{Cue::OwnSinking});
}

// The speaker is made ready (its module loaded) only when cues are on: at a start with them on
// and when they are turned on; never with them off.
TEST(SoundCues, TheSpeakerIsMadeReadyOnlyWhenCuesAreOn) {
    ShellHarness off;
    off.shell.Prepare();
    off.shell.Start();
    HitUntilSunk(off);
    EXPECT_EQ(off.speaker.prepared, 0);
    off.shell.Choose({MenuCommand::SoundCues});
    EXPECT_EQ(off.speaker.prepared, 1);
    off.shell.Choose({MenuCommand::SoundCues});
    EXPECT_EQ(off.speaker.prepared, 1);

    ShellHarness on;
    on.settings.values["sound/cues"] = "true";
    on.shell.Prepare();
    on.shell.Start();
    EXPECT_EQ(on.speaker.prepared, 1);
}

}  // namespace
}  // namespace brine
