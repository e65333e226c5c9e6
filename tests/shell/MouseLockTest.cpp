#include "shell/MouseLock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "ShellHarness.h"
#include "command/CommandRequest.h"
#include "face/FaceDump.h"

namespace brine {
namespace {

using std::chrono::milliseconds;

// Taps an action through the command route, as --send does, and returns its reply.
std::string Send(test::ShellHarness& h, PlayerAction action) {
    std::string reply;
    h.shell.Tap(action, [&reply](const std::string& r) { reply = r; });
    if (reply.empty()) {  // an action with a button is held a moment, to be seen
        h.Pass(milliseconds(100));
        h.host.Fire(ShellTimer::TapRelease);
    }
    return reply;
}

void BindUnlockKey(test::ShellHarness& h) {
    h.settings.values["hotkeys/unlock"] = "Ctrl+Alt+U";
}

struct Locked {
    bool takesClicks;
    bool markShown;
    std::string setting;
};

Locked StateOf(test::ShellHarness& h) {
    const auto setting = h.settings.values.find("window/locked");
    return {h.host.takesClicks, h.form.LockMarkShown(),
            setting == h.settings.values.end() ? "" : setting->second};
}

// Each way in locks and unlocks alike: the tally takes no clicks, shows its mark and keeps the
// lock in the settings; the unlock undoes all three. Hotkeys and --send go on working.
TEST(MouseLock, EachWayInLocksAndUnlocks) {
    struct Way {
        const char* name;
        void (*lock)(test::ShellHarness&);
        void (*unlock)(test::ShellHarness&);
    };
    const Way ways[] = {
        {"--send", [](test::ShellHarness& h) { EXPECT_EQ(Send(h, PlayerAction::Lock), "ok\n"); },
         [](test::ShellHarness& h) { EXPECT_EQ(Send(h, PlayerAction::Unlock), "ok\n"); }},
        {"hotkeys",
         [](test::ShellHarness& h) {
             h.keys.Type(PlayerAction::Lock, true);
             h.keys.Type(PlayerAction::Lock, false);
         },
         [](test::ShellHarness& h) {
             h.keys.Type(PlayerAction::Unlock, true);
             h.keys.Type(PlayerAction::Unlock, false);
         }},
        {"menu", [](test::ShellHarness& h) { h.shell.Choose({MenuCommand::Lock}); },
         [](test::ShellHarness& h) { EXPECT_EQ(Send(h, PlayerAction::Unlock), "ok\n"); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The face of a tally that recorded the same hit and was never locked.
        test::ShellHarness never;
        BindUnlockKey(never);
        never.shell.Start();
        EXPECT_EQ(Send(never, PlayerAction::OwnHit), "ok\n");
        test::ShellHarness h;
        BindUnlockKey(h);
        h.shell.Start();
        const std::string unlocked = DumpFace(h.form);
        way.lock(h);
        EXPECT_EQ(DumpFace(h.form), unlocked + "LockMark shown\n") << "the mark, and nothing else";
        const Locked locked = StateOf(h);
        EXPECT_FALSE(locked.takesClicks);
        EXPECT_TRUE(locked.markShown);
        EXPECT_EQ(locked.setting, "true");
        ASSERT_EQ(h.host.passingNotes.size(), 1u);
        EXPECT_NE(h.host.passingNotes[0].find("press Ctrl+Alt+U"), std::string::npos);
        EXPECT_EQ(Send(h, PlayerAction::OwnHit), "ok\n");  // the route works while locked
        EXPECT_EQ(h.State().Home.Hits, 1);
        way.unlock(h);
        const Locked after = StateOf(h);
        EXPECT_TRUE(after.takesClicks);
        EXPECT_FALSE(after.markShown);
        EXPECT_EQ(after.setting, "false");
        EXPECT_EQ(DumpFace(h.form), DumpFace(never.form)) << "unlocked, no trace of the lock";
        h.shell.Choose({MenuCommand::Opacity, 100});  // the menu is reached again
        EXPECT_EQ(StateOf(h).takesClicks, true);
    }
}

// With no key bound to unlock and no tray, the tally refuses to lock, the same way whatever
// asked: a passing note, --send's reason, never a box over the game; nothing changes. A tray is
// a way back.
TEST(MouseLock, RefusesToLockWithNoWayBackTheSameWayEverywhere) {
    const struct {
        const char* name;
        void (*lock)(test::ShellHarness&);
    } ways[] = {
        {"menu", [](test::ShellHarness& h) { h.shell.Choose({MenuCommand::Lock}); }},
        {"hotkey",
         [](test::ShellHarness& h) {
             h.keys.Type(PlayerAction::Lock, true);
             h.keys.Type(PlayerAction::Lock, false);
         }},
        {"--send", [](test::ShellHarness& h) { EXPECT_NE(Send(h, PlayerAction::Lock), "ok\n"); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        test::ShellHarness h;
        h.settings.values["hotkeys/lock"] = "Ctrl+Alt+L";
        h.shell.Start();
        way.lock(h);
        EXPECT_TRUE(h.host.boxes.empty()) << "no box over the game";
        EXPECT_TRUE(h.host.notes.empty());
        EXPECT_FALSE(h.host.askedHotkeys);
        ASSERT_EQ(h.host.passingNotes.size(), 1u);
        EXPECT_NE(h.host.passingNotes[0].find("bind a key to unlock"), std::string::npos);
        EXPECT_TRUE(h.host.takesClicks);
        EXPECT_FALSE(h.form.LockMarkShown());
        EXPECT_FALSE(h.settings.values.contains("window/locked"));
    }
    test::ShellHarness h;
    h.shell.Start();
    const std::string reply = Send(h, PlayerAction::Lock);
    ASSERT_EQ(h.host.passingNotes.size(), 1u);
    EXPECT_EQ(reply, ErrorReply(h.host.passingNotes[0])) << "--send's reason is the note's";
    h.host.tray = true;
    EXPECT_EQ(Send(h, PlayerAction::Lock), "ok\n");
    EXPECT_FALSE(h.host.takesClicks);
}

// An unlock key that does nothing is no way back: one another program holds, or one this
// keyboard lacks.
TEST(MouseLock, AnUnlockKeyThatDoesNothingIsNoWayBack) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held by another program" : "not on this keyboard");
        test::ShellHarness h;
        if (held) {
            h.keys.taken.insert("Ctrl+Alt+U");
            h.settings.values["hotkeys/unlock"] = "Ctrl+Alt+U";
        } else {
            h.keys.missing.insert("F13");
            h.settings.values["hotkeys/unlock"] = "F13";
        }
        h.shell.Start();
        EXPECT_NE(Send(h, PlayerAction::Lock), "ok\n");
        EXPECT_TRUE(h.host.takesClicks);
    }
}

// A lock kept from the last run takes effect at the start, with a passing note that says how to
// unlock; a start with nothing set locks nothing and says nothing.
TEST(MouseLock, AStartThatIsLockedSaysHowToUnlock) {
    test::ShellHarness fresh;
    fresh.shell.Start();
    EXPECT_TRUE(fresh.host.takesClicks);
    EXPECT_TRUE(fresh.host.passingNotes.empty());
    EXPECT_FALSE(fresh.form.LockMarkShown());

    test::ShellHarness unbound;  // locked, but its unlock key was unbound since
    unbound.settings.values["window/locked"] = "true";
    unbound.shell.Start();
    EXPECT_TRUE(unbound.host.takesClicks);
    EXPECT_EQ(unbound.settings.values["window/locked"], "false");
    EXPECT_EQ(unbound.host.notes.size(), 1u);

    test::ShellHarness h;
    h.settings.values["window/locked"] = "true";
    BindUnlockKey(h);
    h.shell.Start();
    EXPECT_FALSE(h.host.takesClicks);
    EXPECT_TRUE(h.form.LockMarkShown());
    ASSERT_EQ(h.host.passingNotes.size(), 1u);
    EXPECT_EQ(h.host.passingNotes[0],
              "Brinecount is locked: clicks go through to the game. To unlock, press Ctrl+Alt+U, "
              "or run brinecount --send unlock.");
    h.keys.Type(PlayerAction::Unlock, true);
    h.keys.Type(PlayerAction::Unlock, false);
    EXPECT_TRUE(h.host.takesClicks);
}

// The lock's note is as large as its text needs, however long the unlock key's name: its size
// is the core's, from the text as the system's letters set it.
TEST(MouseLock, TheNoteIsAsLargeAsItsText) {
    const auto noteFor = [](const std::string& key) {
        test::ShellHarness h;
        h.settings.values["hotkeys/unlock"] = key;
        h.shell.Start();
        h.shell.Choose({MenuCommand::Lock});
        EXPECT_EQ(h.host.passingNotes.size(), 1u);
        return std::pair(h.host.passingNotes.at(0), h.host.passingNoteSizes.at(0));
    };
    const auto [shortText, shortNote] = noteFor("F9");
    const auto [longText, longNote] = noteFor("Ctrl+Alt+Shift+Meta+Keypad 7");
    EXPECT_EQ(shortNote, PassingNoteSize(shortText, *std::make_unique<test::BlockLetters>()));
    EXPECT_EQ(longNote, PassingNoteSize(longText, *std::make_unique<test::BlockLetters>()));
    EXPECT_GT(longNote.height, shortNote.height) << "a longer text takes more lines";
    EXPECT_LE(longNote.width, kNoteTextWidth + 2 * kNoteMarginX);
}

}  // namespace
}  // namespace brine
