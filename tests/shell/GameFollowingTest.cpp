#include "shell/GameFollowing.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"

namespace brine {
namespace {

using test::ShellHarness;

struct ShowRow {
    const char* name;
    ActiveWindow active;
    bool gameOpen;
    bool shows;
};

class TallyShowsTest : public ::testing::TestWithParam<ShowRow> {};

// The program's name is compared exactly, so "Game" does not match "game". One of the tally's own
// windows counts whatever its name is, and once the game is closed the tally shows beside
// anything.
TEST_P(TallyShowsTest, BesideTheGameAndItsOwnWindowsOnly) {
    const ShowRow& row = GetParam();
    EXPECT_EQ(TallyShows(row.active, "game", row.gameOpen), row.shows);
}

INSTANTIATE_TEST_SUITE_P(
    ActiveWindows, TallyShowsTest,
    ::testing::Values(ShowRow{"TheGame", {"game", false}, true, true},
                      ShowRow{"TheTally", {"", true}, true, true},
                      ShowRow{"OneOfItsDialogs", {"brinecount", true}, true, true},
                      ShowRow{"ABrowser", {"browser", false}, true, false},
                      ShowRow{"NoWindow", {"", false}, true, false},
                      ShowRow{"ABrowserOnceTheGameClosed", {"browser", false}, false, true},
                      ShowRow{"NoWindowOnceTheGameClosed", {"", false}, false, true},
                      ShowRow{"AKindThatDiffersInCase", {"Game", false}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Finds the entry by its command because its label changes with the state; "none" makes a missing
// entry fail the comparison with a readable value.
std::string MenuLabel(const ShellHarness& h) {
    for (const MenuEntry& entry : h.shell.Menu()) {
        if (entry.choice.command == MenuCommand::FollowGame) {
            return entry.label;
        }
    }
    return "none";
}

// The browser is active before the shell starts, so it is the window that a following choice finds
// active.
struct Started : ShellHarness {
    Started() {
        desktop.Activate("browser");
        shell.Prepare();
        shell.Start();
    }
    // The release is needed: a hit is counted when the key goes up.
    void Hit() {
        keys.Type(PlayerAction::OwnHit, true);
        keys.Type(PlayerAction::OwnHit, false);
    }
};

TEST(GameFollowing, OffByDefaultTheDesktopIsNeitherWatchedNorTheTallyHidden) {
    Started h;
    h.desktop.Activate("game");
    h.desktop.Activate("browser");
    EXPECT_FALSE(h.desktop.watched);
    EXPECT_EQ(h.desktop.shows, 0);
    EXPECT_EQ(MenuLabel(h), "Follow the game window\u2026");
    // count() is used because operator[] would insert the missing key.
    EXPECT_EQ(h.settings.values.count("follow/game"), 0u);
}

TEST(GameFollowing, TheNextOtherWindowActivatedIsTheGameAndTheTallyShowsOnlyBesideIt) {
    Started h;
    h.shell.Choose({MenuCommand::FollowGame});
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_EQ(h.shell.FollowsGame(), Following::Choosing);
    EXPECT_EQ(MenuLabel(h), "Stop following");
    // Neither of these two activations may end the choosing: one is the tally's own window, the
    // other has no name to store.
    h.desktop.Activate("", true);  // the note itself
    h.desktop.Activate("");        // the desktop's background names no program
    EXPECT_EQ(h.shell.FollowsGame(), Following::Choosing);
    EXPECT_TRUE(h.desktop.tallyShown);

    h.desktop.Activate("game");
    EXPECT_EQ(h.shell.FollowsGame(), Following::On);
    EXPECT_EQ(h.settings.values["follow/game"], "game");
    EXPECT_TRUE(h.desktop.tallyShown);
    h.desktop.Activate("browser");
    EXPECT_FALSE(h.desktop.tallyShown);

    // A hotkey acts while the tally is hidden; it shows the result when it shows again.
    h.Hit();
    EXPECT_NE(h.DataValue("==HomeDmg=="), "0");
    EXPECT_FALSE(h.desktop.tallyShown);
    h.desktop.Activate("game");
    EXPECT_TRUE(h.desktop.tallyShown);
    // The exact count catches needless switching, which the final state alone would not reveal.
    EXPECT_EQ(h.desktop.shows, 2);

    // The game closes: the tally shows, and hides again beside the game's next window.
    h.desktop.Activate("browser");
    // The browser is still active here, so the tally shows because the game is closed and not
    // because of a new activation.
    h.desktop.Close("game");
    EXPECT_TRUE(h.desktop.tallyShown);
    h.desktop.Activate("game");
    h.desktop.Activate("browser");
    EXPECT_FALSE(h.desktop.tallyShown);

    // The same command now stops following: the stored name is removed and the desktop is no
    // longer watched.
    h.shell.Choose({MenuCommand::FollowGame});
    EXPECT_EQ(h.shell.FollowsGame(), Following::Off);
    EXPECT_TRUE(h.desktop.tallyShown);
    EXPECT_FALSE(h.desktop.watched);
    EXPECT_EQ(h.settings.values.count("follow/game"), 0u);
    EXPECT_EQ(MenuLabel(h), "Follow the game window\u2026");
}

// With away=dim the tally stays where it is beside another window, faded and letting clicks
// through; beside the game it comes back to its opacity and takes clicks again, unless the
// player locked it meanwhile.
TEST(GameFollowing, DimmedInsteadOfHiddenBesideAnotherWindow) {
    Started h;
    h.settings.values["follow/away"] = "dim";
    h.settings.values["follow/dim"] = "40";
    h.settings.values["hotkeys/unlock"] = "Ctrl+Alt+U";
    h.shell.Choose({MenuCommand::Hotkeys});  // the dialog, closed unchanged, binds the keys anew
    h.shell.Choose({MenuCommand::FollowGame});
    h.desktop.Activate("game");
    h.desktop.Activate("browser");
    EXPECT_TRUE(h.desktop.tallyShown);
    EXPECT_EQ(h.host.look->opacity, 40);
    EXPECT_FALSE(h.host.takesClicks);
    EXPECT_FALSE(h.form.LockMarkShown());  // faded, not locked by the player
    h.desktop.Activate("game");
    EXPECT_EQ(h.host.look->opacity, 100);
    EXPECT_TRUE(h.host.takesClicks);

    h.desktop.Activate("browser");
    h.keys.Type(PlayerAction::Lock, true);  // locked while dimmed
    h.keys.Type(PlayerAction::Lock, false);
    h.desktop.Activate("game");
    EXPECT_EQ(h.host.look->opacity, 100);
    EXPECT_FALSE(h.host.takesClicks);
    EXPECT_TRUE(h.form.LockMarkShown());
    h.keys.Type(PlayerAction::Unlock, true);
    h.keys.Type(PlayerAction::Unlock, false);
    EXPECT_TRUE(h.host.takesClicks);
    EXPECT_EQ(h.desktop.shows, 0);  // never hidden

    h.shell.Choose({MenuCommand::DimAway});
    EXPECT_EQ(h.settings.values["follow/away"], "hide");
}

// Dimmed is never brighter than the player's own opacity: the fade is the lower of the two.
TEST(GameFollowing, DimmedIsNeverBrighterThanThePlayersOpacity) {
    const struct {
        const char* opacity;
        const char* dim;
        int faded;
    } cases[] = {{"100", "40", 40}, {"50", "90", 50}, {"70", "70", 70}, {"85", "10", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.opacity) + " and " + c.dim);
        Started h;
        h.settings.values["window/opacity"] = c.opacity;
        h.settings.values["follow/away"] = "dim";
        h.settings.values["follow/dim"] = c.dim;
        h.shell.Choose({MenuCommand::FollowGame});
        h.desktop.Activate("game");
        h.desktop.Activate("browser");
        EXPECT_EQ(h.host.look->opacity, c.faded);
    }
}

// The tally comes back from the way it went away, even when the choice between dimming and
// hiding changed meanwhile (a player editing the settings file beside the game).
TEST(GameFollowing, ComesBackFromTheWayItWentAway) {
    for (const bool dimFirst : {true, false}) {
        SCOPED_TRACE(dimFirst ? "dimmed, then hide chosen" : "hidden, then dim chosen");
        Started h;
        h.settings.values["follow/away"] = dimFirst ? "dim" : "hide";
        h.shell.Choose({MenuCommand::FollowGame});
        h.desktop.Activate("game");
        h.desktop.Activate("browser");
        h.settings.values["follow/away"] = dimFirst ? "hide" : "dim";
        h.desktop.Activate("game");
        EXPECT_TRUE(h.desktop.tallyShown);
        EXPECT_EQ(h.host.look->opacity, 100);
        EXPECT_TRUE(h.host.takesClicks);
    }
}

TEST(GameFollowing, TheWindowActiveWhenChoosingCountsOnlyOnceThePlayerLeftIt) {
    Started h;
    h.shell.Choose({MenuCommand::FollowGame});
    h.desktop.Activate("browser");  // told again as the menu closes
    EXPECT_EQ(h.shell.FollowsGame(), Following::Choosing);
    h.desktop.Activate("game");
    EXPECT_EQ(h.settings.values["follow/game"], "game");

    Started back;
    back.desktop.Activate("game");
    back.shell.Choose({MenuCommand::FollowGame});
    // Leaving for the tally's own note is enough, so the return to the game is taken as the
    // choice.
    back.desktop.Activate("", true);  // the note
    back.desktop.Activate("game");    // and back to the game
    EXPECT_EQ(back.settings.values["follow/game"], "game");
}

TEST(GameFollowing, AGameChosenBeforeIsFollowedFromTheStart) {
    ShellHarness h;
    // The name and the activations come before Prepare, which is why this test does not use
    // Started.
    h.settings.values["follow/game"] = "game";
    h.desktop.Activate("game");
    h.desktop.Activate("browser");
    h.shell.Prepare();
    h.shell.Start();
    EXPECT_EQ(h.shell.FollowsGame(), Following::On);
    h.desktop.Open("brinecount");       // its own window appearing
    EXPECT_TRUE(h.desktop.tallyShown);  // shown as it starts, whatever is active
    h.desktop.Activate("browser");
    EXPECT_FALSE(h.desktop.tallyShown);
    h.desktop.Activate("game");
    EXPECT_TRUE(h.desktop.tallyShown);
    h.shell.Close();
    EXPECT_FALSE(h.desktop.watched);
}

TEST(GameFollowing, ADesktopThatDoesNotTellTheActiveWindowIsExplained) {
    Started h;
    h.desktop.cannotFollow = "the window manager does not tell which window is active.";
    h.shell.Choose({MenuCommand::FollowGame});
    EXPECT_EQ(h.host.notes,
              std::vector<std::string>{"Brinecount cannot follow the game window: the window "
                                       "manager does not tell which window is active."});
    EXPECT_EQ(h.shell.FollowsGame(), Following::Off);
    EXPECT_FALSE(h.desktop.watched);

    // With a stored game the same obstacle stays silent at the start, and the stored name is kept
    // although following is Off.
    ShellHarness restarted;
    restarted.desktop.cannotFollow = h.desktop.cannotFollow;
    restarted.settings.values["follow/game"] = "game";
    restarted.shell.Prepare();
    restarted.shell.Start();
    EXPECT_EQ(restarted.shell.FollowsGame(), Following::Off);
    EXPECT_TRUE(restarted.host.notes.empty());
    EXPECT_EQ(restarted.settings.values["follow/game"], "game");
}

}  // namespace
}  // namespace brine
