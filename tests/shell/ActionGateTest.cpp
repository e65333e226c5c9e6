#include "shell/ActionGate.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "MemoryHost.h"
#include "ShellHarness.h"
#include "command/CommandRequest.h"

namespace brine {
namespace {

// While a box is open the window takes nothing: ticks wait, a key press does nothing, a request
// is refused.
TEST(ActionGate, AnOpenErrorBoxHoldsTicksKeysAndRequests) {
    test::ShellHarness h;
    h.shell.Start();
    h.host.whileBoxOpen = [&h](const std::string&) {
        EXPECT_FALSE(h.shell.TakesActions());
        h.SetDataValue("==HomeDmg==", "5000000");
        h.host.Fire(ShellTimer::Poll);
        h.keys.Type(PlayerAction::EnemyHit, true);
        h.shell.Tap(PlayerAction::EnemyHit, h.Record("inside box: "));
        EXPECT_EQ(h.State().Home.Damage, 0);
    };
    h.LosePortrait();
    h.DoubleClickLabel4();
    EXPECT_EQ(h.events, std::vector<std::string>{"inside box: " + ErrorReply(kBoxOpenReason)});
    EXPECT_TRUE(h.shell.HeldKeys().empty());
    EXPECT_TRUE(h.shell.TakesActions());
    EXPECT_EQ(h.State().Enemy.Hits, 0);
}

// An own hit pressed before an error box opens and let go while it is open runs nothing, by
// whichever way it came; its button shows again and nothing stays held.
struct HeldAcross {
    const char* name;
    void (*press)(test::ShellHarness& h);
    void (*release)(test::ShellHarness& h);
};

const HeldAcross kHeldAcross[] = {
    {"key", [](test::ShellHarness& h) { h.keys.Type(PlayerAction::OwnHit, true); },
     [](test::ShellHarness& h) { h.keys.Type(PlayerAction::OwnHit, false); }},
    {"mouse", [](test::ShellHarness& h) { h.Press(PictureId::Image7); },
     [](test::ShellHarness& h) { h.shell.PointerUp(); }},
    {"tap", [](test::ShellHarness& h) { h.shell.Tap(PlayerAction::OwnHit, h.Record("tap: ")); },
     [](test::ShellHarness& h) {
         h.Pass(std::chrono::milliseconds(100));
         h.host.Fire(ShellTimer::TapRelease);
     }},
};

TEST(ActionGate, AnActionHeldAcrossAnErrorBoxRunsNothing) {
    for (const HeldAcross& way : kHeldAcross) {
        SCOPED_TRACE(way.name);
        test::ShellHarness h;
        h.shell.Start();
        way.press(h);
        EXPECT_FALSE(h.form.PictureOf(PictureId::Image7).shown);
        h.host.whileBoxOpen = [&h, &way](const std::string&) { way.release(h); };
        h.LosePortrait();
        h.DoubleClickLabel4();
        EXPECT_EQ(h.State().Home.Hits, 0);
        EXPECT_TRUE(h.form.PictureOf(PictureId::Image7).shown);
        EXPECT_TRUE(h.shell.HeldKeys().empty());
        if (way.name == std::string("tap")) {
            EXPECT_EQ(h.events, std::vector<std::string>{"tap: " + ErrorReply(kBoxOpenReason)});
        }
        // Once the box is closed the same way in acts again.
        h.host.whileBoxOpen = nullptr;
        way.press(h);
        way.release(h);
        EXPECT_EQ(h.State().Home.Hits, 1);
    }
}

// A key that goes down while an error box is open does nothing, and neither do its repeats and
// its release once the box has closed; the next press acts.
TEST(ActionGate, AKeyPressedWhileABoxIsOpenRunsNothingAfterIt) {
    test::ShellHarness h;
    h.shell.Start();
    h.host.whileBoxOpen = [&h](const std::string&) { h.keys.Type(PlayerAction::OwnHit, true); };
    h.LosePortrait();
    h.DoubleClickLabel4();
    h.host.whileBoxOpen = nullptr;
    h.keys.Type(PlayerAction::OwnHit, true);  // a repeat once the box has closed
    EXPECT_TRUE(h.form.PictureOf(PictureId::Image7).shown);
    h.keys.Type(PlayerAction::OwnHit, false);
    EXPECT_EQ(h.State().Home.Hits, 0);
    h.keys.Type(PlayerAction::OwnHit, true);
    h.keys.Type(PlayerAction::OwnHit, false);
    EXPECT_EQ(h.State().Home.Hits, 1);
}

// A client waiting for an outcome learns of a failure before the box opens; the box still
// opens, a run that fails nothing tells it nothing, and every run is followed up.
TEST(ActionGate, AWitnessLearnsOfAFailureBeforeItsBox) {
    test::MemoryHost host;
    std::vector<std::string> events;
    host.whileBoxOpen = [&events](const std::string& text) { events.push_back("box: " + text); };
    int before = 0;
    int followUps = 0;
    ActionGate gate(
        host, [&before] { ++before; }, [&followUps] { ++followUps; });
    const ActionGate::Reply witness = [&events](const std::string& r) { events.push_back(r); };
    EXPECT_TRUE(gate.RunWitnessed([&gate] { gate.Run([] {}); }, witness));
    EXPECT_FALSE(gate.RunWitnessed(
        [&gate] { gate.Run([] { throw std::runtime_error("Disk full"); }); }, witness));
    gate.Run([] { throw std::runtime_error("Disk full"); });  // no witness now
    EXPECT_EQ(events, (std::vector<std::string>{"error: Disk full.\n", "box: Disk full.",
                                                "box: Disk full."}));
    EXPECT_EQ(before, 3);
    EXPECT_EQ(followUps, 3);
}

}  // namespace
}  // namespace brine
