#include "shell/TrayIcon.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"

namespace brine {
namespace {

// The entry of that label in a menu (top level); none when it has none.
std::optional<MenuEntry> EntryLabelled(const std::vector<MenuEntry>& menu,
                                       const std::string& label) {
    for (const MenuEntry& entry : menu) {
        if (entry.label == label) {
            return entry;
        }
    }
    return std::nullopt;
}

struct Started : test::ShellHarness {
    explicit Started(bool tray = true, bool unlockKey = true) {
        host.tray = tray;
        if (unlockKey) {
            settings.values["hotkeys/unlock"] = "Ctrl+Alt+U";
        }
        desktop.Activate("browser");
        shell.Prepare();
        shell.Start();
    }
    void Press(PlayerAction action) {
        keys.Type(action, true);
        keys.Type(action, false);
    }
    // Follows "game", and leaves it for another window.
    void FollowAndLeave() {
        shell.Choose({MenuCommand::FollowGame});
        desktop.Activate("game");
        desktop.Activate("browser");
    }
};

// With nothing set the icon never shows, whatever the player does in plain sight.
TEST(TrayIcon, NoneByDefault) {
    Started h;
    h.Press(PlayerAction::OwnHit);
    h.shell.Choose({MenuCommand::Opacity, 70});
    EXPECT_FALSE(h.host.trayIcon);
    const std::optional<MenuEntry> entry = EntryLabelled(h.shell.Menu(), "Tray icon");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->checkable);
    EXPECT_FALSE(entry->checked);
    EXPECT_FALSE(h.settings.values.contains("window/tray"));
}

// The player's choice is kept over a restart, and a start that reads it shows the icon at once.
TEST(TrayIcon, TheChoiceHoldsOverARestart) {
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked);
        Started before;
        before.shell.Choose({MenuCommand::TrayIcon, asked ? 1 : 0});
        test::ShellHarness after;
        after.host.tray = true;
        after.settings.values = before.settings.values;
        after.shell.Prepare();
        after.shell.Start();
        EXPECT_EQ(after.host.trayIcon, asked);
        after.shell.Choose({MenuCommand::TrayIcon, asked ? 0 : 1});
        EXPECT_EQ(after.host.trayIcon, !asked);
    }
}

// The icon shows while the player asks for it, and by itself while the mouse cannot reach the
// tally: locked, hidden or dimmed by following. It goes when the tally is back in reach.
TEST(TrayIcon, ShowsWhileAskedForOrWhileTheTallyIsOutOfReach) {
    struct Cause {
        const char* name;
        void (*away)(Started&);
        void (*back)(Started&);
    };
    const Cause causes[] = {
        {"the menu entry",
         [](Started& h) {
             h.shell.Choose({MenuCommand::TrayIcon, 1});
         },
         [](Started& h) {
             h.shell.Choose({MenuCommand::TrayIcon, 0});
         }},
        {"locked", [](Started& h) { h.Press(PlayerAction::Lock); },
         [](Started& h) { h.Press(PlayerAction::Unlock); }},
        {"hidden by following", [](Started& h) { h.FollowAndLeave(); },
         [](Started& h) { h.desktop.Activate("game"); }},
        {"dimmed by following",
         [](Started& h) {
             h.settings.values["follow/away"] = "dim";
             h.FollowAndLeave();
         },
         [](Started& h) { h.desktop.Activate("game"); }},
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.name);
        Started h;
        cause.away(h);
        EXPECT_TRUE(h.host.trayIcon);
        EXPECT_TRUE(h.shell.TrayIconShown());
        cause.back(h);
        EXPECT_FALSE(h.host.trayIcon);
    }
}

// A desktop without a tray: the entry says so and changes nothing, no icon ever shows, and the
// lock then relies on the unlock key.
TEST(TrayIcon, ADesktopWithoutATrayIsSaidSo) {
    Started h(false);
    const std::optional<MenuEntry> entry =
        EntryLabelled(h.shell.Menu(), "Tray icon (this desktop has no tray)");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->checkable);
    h.shell.Choose(entry->choice);
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_NE(h.host.notes[0].find("no tray"), std::string::npos);
    EXPECT_FALSE(h.settings.values.contains("window/tray"));
    h.Press(PlayerAction::Lock);
    EXPECT_TRUE(h.shell.Locked());
    EXPECT_FALSE(h.host.trayIcon);
}

// The tray menu is the window's, with Show Brinecount first while following hides the tally,
// and Unlock in place of Lock while locked; the icon is told again when those change.
TEST(TrayIcon, ItsMenuOffersTheWayBack) {
    Started h;
    h.shell.Choose(EntryLabelled(h.shell.Menu(), "Tray icon")->choice);
    EXPECT_TRUE(h.settings.values["window/tray"] == "true");
    EXPECT_EQ(h.shell.TrayMenu().size(), h.shell.Menu().size());
    EXPECT_EQ(h.shell.TrayMenu()[0].label, "Options");

    int told = h.host.trayTold;
    h.FollowAndLeave();
    ASSERT_FALSE(h.desktop.tallyShown);
    EXPECT_EQ(h.host.trayTold, told + 1);  // its entries changed: the icon is told
    const std::vector<MenuEntry> hidden = h.shell.TrayMenu();
    EXPECT_EQ(hidden[0].label, "Show Brinecount");
    EXPECT_EQ(hidden[1].label, "");
    EXPECT_EQ(hidden.size(), h.shell.Menu().size() + 2);
    h.shell.Choose(hidden[0].choice);
    EXPECT_TRUE(h.desktop.tallyShown);
    EXPECT_EQ(h.host.raised, 1);
    EXPECT_EQ(h.shell.TrayMenu()[0].label, "Options");
    // Shown for now: the next switch to another window hides it again, as following has it.
    h.desktop.Activate("mail");
    EXPECT_FALSE(h.desktop.tallyShown);

    h.desktop.Activate("game");
    h.Press(PlayerAction::Lock);
    const std::optional<MenuEntry> unlock = EntryLabelled(h.shell.TrayMenu(), "Unlock");
    ASSERT_TRUE(unlock);
    EXPECT_FALSE(EntryLabelled(h.shell.TrayMenu(), "Lock (clicks go to the game)"));
    h.shell.Choose(unlock->choice);
    EXPECT_FALSE(h.shell.Locked());
    EXPECT_TRUE(h.host.takesClicks);
    EXPECT_TRUE(h.host.trayIcon);  // the player's own choice holds
    // A choice made in a menu opened before the key changed the lock does what it says.
    h.shell.Choose(unlock->choice);
    EXPECT_FALSE(h.shell.Locked());
    const MenuChoice lock =
        EntryLabelled(h.shell.TrayMenu(), "Lock (clicks go to the game)")->choice;
    h.Press(PlayerAction::Lock);
    h.shell.Choose(lock);
    EXPECT_TRUE(h.shell.Locked());
    // Closing takes the icon away for good.
    h.shell.Close();
    EXPECT_FALSE(h.host.trayIcon);
    h.shell.Choose(unlock->choice);
    EXPECT_FALSE(h.host.trayIcon);
}

// With a tray and no unlock key, the tray is the way back: the menu locks, and the tray menu
// unlocks. When the tray goes while locked, the lock goes with it and a note says why.
TEST(TrayIcon, ATrayAloneIsAWayBackWhileItLasts) {
    Started h(true, false);
    h.shell.Choose({MenuCommand::Lock});
    ASSERT_TRUE(h.shell.Locked());
    EXPECT_TRUE(h.host.trayIcon);
    EXPECT_TRUE(h.host.notes.empty());
    h.shell.Choose(EntryLabelled(h.shell.TrayMenu(), "Unlock")->choice);
    EXPECT_FALSE(h.shell.Locked());
    EXPECT_FALSE(h.host.trayIcon);

    h.shell.Choose({MenuCommand::Lock});
    h.host.tray = false;  // the panel quit
    h.Pass(std::chrono::seconds(1));
    h.host.Fire(ShellTimer::Poll);
    EXPECT_FALSE(h.shell.Locked());
    EXPECT_TRUE(h.host.takesClicks);
    EXPECT_FALSE(h.host.trayIcon);
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_NE(h.host.notes[0].find("The tray is gone"), std::string::npos);
    EXPECT_EQ(h.settings.values["window/locked"], "false");
}

// A click on the icon brings the tally to the front, and shows it when following hid it.
TEST(TrayIcon, AClickBringsTheTallyToTheFront) {
    Started h;
    h.FollowAndLeave();
    ASSERT_TRUE(h.host.trayIcon);
    h.shell.TrayClicked();
    EXPECT_TRUE(h.desktop.tallyShown);
    EXPECT_EQ(h.host.raised, 1);
    EXPECT_FALSE(h.host.trayIcon);  // back in reach: the icon it showed by itself goes
    h.shell.TrayClicked();
    EXPECT_EQ(h.host.raised, 2);
    EXPECT_TRUE(h.desktop.tallyShown);
}

// A lock kept over a restart brings its icon with it, and the note names the tray.
TEST(TrayIcon, ALockedStartShowsTheIcon) {
    test::ShellHarness h;
    h.host.tray = true;
    h.settings.values["window/locked"] = "true";
    h.shell.Prepare();
    h.shell.Start();
    EXPECT_TRUE(h.host.trayIcon);
    ASSERT_EQ(h.host.passingNotes.size(), 1u);
    EXPECT_NE(h.host.passingNotes[0].find("tray icon's menu"), std::string::npos);
}

// A lock kept with no key and a tray not there (yet) at the start is given up, saying why.
TEST(TrayIcon, ALockedStartWithNoWayBackStartsUnlocked) {
    test::ShellHarness h;
    h.settings.values["window/locked"] = "true";
    h.shell.Prepare();
    h.shell.Start();
    EXPECT_FALSE(h.shell.Locked());
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_NE(h.host.notes[0].find("no key bound to unlock, and no tray"), std::string::npos);
}

}  // namespace
}  // namespace brine
