/*
 * Checks the menu as plain data, with no window: each test feeds BuildMenu a battle state,
 * settings over an in-memory store and, in one case, a context of what is running, then inspects
 * the returned tree of entries. One test flattens the whole tree to text and compares it at once,
 * another walks the top level between two labels, and the last picks entries by position to check
 * the command each carries.
 */
#include "shell/MenuModel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "MemorySettingsStore.h"

namespace brine {
namespace {

// Recurses into each submenu with two more spaces of indent, so a child follows its parent
// directly. An entry with no submenu adds nothing there, which ends the recursion.
std::string Outline(const std::vector<MenuEntry>& entries, const std::string& indent = "") {
    std::string text;
    for (const MenuEntry& e : entries) {
        // An entry with an empty label prints as "-", the form separators take in the expected
        // text. The parentheses matter, since + binds tighter than ?:.
        text += indent + (e.label.empty() ? "-" : e.label) + (e.checked ? " [x]" : "") + "\n";
        text += Outline(e.submenu, indent + "  ");
    }
    return text;
}

TEST(MenuModel, ListsTheEntriesInOrderWithTheirMarks) {
    test::MemorySettingsStore store;
    PlayerSettings settings(store);
    settings.SetOpacity(70);
    settings.SetZoom(2);
    settings.SetKeepsBattle(false);
    BattleState state;
    // Options count from zero here, so these mark the first, third and eighth lines of the
    // submenu.
    state.Options[0] = state.Options[2] = state.Options[7] = true;
    // The whole text is compared, so a new, renamed or moved entry fails here until the text is
    // updated. "Stay on top" is marked though nothing above sets it: that is its default over an
    // empty store.
    EXPECT_EQ(Outline(BuildMenu(state, settings)),
              "Options\n"
              "  Melee scale (Mx, 60 % of the maximum) [x]\n"
              "  Sinking scale (Sk, the whole maximum)\n"
              "  Show cannon balls [x]\n"
              "  Show percent\n"
              "  Show blocks or rows\n"
              "  Report with the template\n"
              "  Option 7 (unused)\n"
              "  Short report [x]\n"
              "  Option 9 (unused)\n"
              "  Option 10 (unused)\n"
              "Report template...\n"
              "-\n"
              "Stay on top [x]\n"
              "Opacity\n"
              "  100 %\n  85 %\n  70 % [x]\n  50 %\n"
              "Zoom\n"
              "  \u00d71\n  \u00d72 [x]\n  \u00d73\n"
              "Hotkeys...\n"
              "Keep the battle over a restart\n"
              "-\n"
              "Battle history...\n"
              "Open the working folder\n"
              "Live feed\u2026\n"
              "New feed secret\u2026\n"
              "Phone remote\u2026\n"
              "Paired phones\u2026\n"
              "Sound cues\n"
              "Tray icon\n"
              "Dim instead of hiding\n"
              "Lock (clicks go to the game)\n"
              "Follow the game window\u2026\n"
              "About Brinecount\n"
              "Quit\n");
}

// What runs is stopped by the entry just after the one that started it.
TEST(MenuModel, ARunningFeedOrRemoteOffersItsStopAfterItsEntry) {
    test::MemorySettingsStore store;
    const PlayerSettings settings(store);
    struct Case {
        bool feedOn;
        bool remoteOn;
        std::vector<std::string> after;  // what follows "Live feed…", in order, to the tray's
    };
    const std::vector<Case> cases{
        {false, false, {"New feed secret\u2026", "Phone remote\u2026", "Paired phones\u2026"}},
        {true,
         false,
         {"Stop the live feed", "New feed secret\u2026", "Phone remote\u2026",
          "Paired phones\u2026"}},
        {false,
         true,
         {"New feed secret\u2026", "Phone remote\u2026", "Stop the phone remote",
          "Paired phones\u2026"}},
        {true,
         true,
         {"Stop the live feed", "New feed secret\u2026", "Phone remote\u2026",
          "Stop the phone remote", "Paired phones\u2026"}},
    };
    for (const Case& c : cases) {
        MenuContext context;
        context.feedOn = c.feedOn;
        context.remoteOn = c.remoteOn;
        const std::vector<MenuEntry> menu = BuildMenu(BattleState{}, settings, context);
        auto entry = std::find_if(menu.begin(), menu.end(),
                                  [](const MenuEntry& e) { return e.label == "Live feed\u2026"; });
        // Must stop the test here: the loop below steps past the entry first, and the end iterator
        // cannot be advanced.
        ASSERT_NE(entry, menu.end());
        std::vector<std::string> after;
        // Starts just after "Live feed…" and stops before "Sound cues"; the end is tested first so
        // that it is never dereferenced.
        for (++entry; entry != menu.end() && entry->label != "Sound cues"; ++entry) {
            after.push_back(entry->label);
        }
        // A failure prints both flags, such as 10 for the feed on and the remote off.
        EXPECT_EQ(after, c.after) << c.feedOn << c.remoteOn;
    }
}

TEST(MenuModel, EachEntryNamesWhatItDoes) {
    test::MemorySettingsStore store;
    const std::vector<MenuEntry> menu = BuildMenu(BattleState{}, PlayerSettings(store));
    // Positions count separators too: Opacity is 4 because a separator sits at 2. An option's
    // choice counts from one, so index 4 carries 5, while Opacity carries its percentage and Zoom
    // its factor.
    EXPECT_EQ(menu[0].submenu[4].choice, (MenuChoice{MenuCommand::Option, 5}));
    EXPECT_EQ(menu[4].submenu[3].choice, (MenuChoice{MenuCommand::Opacity, 50}));
    EXPECT_EQ(menu[5].submenu[2].choice, (MenuChoice{MenuCommand::Zoom, 3}));
    EXPECT_EQ(menu.back().choice, (MenuChoice{MenuCommand::Quit}));
    EXPECT_NE(AboutText("/home/p/.config/brinecount/brinecount.ini")
                  .find("Settings: /home/p/.config/brinecount/brinecount.ini"),
              std::string::npos);
}

}  // namespace
}  // namespace brine
