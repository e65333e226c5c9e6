// The menu's entries, chosen as a window passes them to the shell.
#include "shell/MenuCommands.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"
#include "history/BattleHistory.h"
#include "io/LineBuffer.h"
#include "io/WorkDir.h"

namespace brine {
namespace {

using std::chrono::milliseconds;
using test::ShellHarness;

// A choice and all that it must leave behind. The settings are compared as a whole map, so a
// choice that also wrote some other key would fail its case.
struct ChoiceCase {
    std::string name;
    MenuChoice choice;
    std::map<std::string, std::string> settingsAfter;
    std::optional<WindowLook> lookAfter;
};

class MenuChoices : public testing::TestWithParam<ChoiceCase> {};

TEST_P(MenuChoices, ChangeTheSettingsAndTheLook) {
    const ChoiceCase& c = GetParam();
    ShellHarness h;
    // The harness begins with no settings, and the expected maps hold just the chosen key, so the
    // start itself must write none.
    h.shell.Start();
    h.shell.Choose(c.choice);
    EXPECT_EQ(h.settings.values, c.settingsAfter);
    EXPECT_EQ(h.host.look, c.lookAfter);
}

// Each look differs from the default of on top, opacity 100 and zoom 1 in one value. StayOnTop
// carries no number: it turns the present state over, here from on to "false".
INSTANTIATE_TEST_SUITE_P(Entries, MenuChoices,
                         testing::Values(ChoiceCase{"StayOnTop",
                                                    {MenuCommand::StayOnTop},
                                                    {{"window/stayOnTop", "false"}},
                                                    WindowLook{false, 100, 1}},
                                         ChoiceCase{"Opacity",
                                                    {MenuCommand::Opacity, 70},
                                                    {{"window/opacity", "70"}},
                                                    WindowLook{true, 70, 1}},
                                         ChoiceCase{"Zoom",
                                                    {MenuCommand::Zoom, 3},
                                                    {{"window/zoom", "3"}},
                                                    WindowLook{true, 100, 3}}),
                         [](const auto& info) { return info.param.name; });

// While dimmed beside another window, a look chosen from any menu (the tray's too) keeps the
// fade and lets clicks through still: the whole look is worked out anew each time.
TEST(MenuCommands, ALookChosenWhileDimmedKeepsTheFadeAndTheClicksGoingThrough) {
    ShellHarness h;
    // Set before the start, so that the shell finds both values when it comes to follow a window.
    h.settings.values["follow/away"] = "dim";
    h.settings.values["follow/dim"] = "40";
    h.shell.Start();
    h.shell.Choose({MenuCommand::FollowGame});
    // The game comes up first and is the window followed; going on to the browser is what dims the
    // look to the 40 set above.
    h.desktop.Activate("game");
    h.desktop.Activate("browser");
    ASSERT_EQ(h.host.look->opacity, 40);
    // The opacity of 85 is among the choices, yet the look must stay at 40: the chosen value waits
    // until the dimming ends.
    for (const MenuChoice choice :
         {MenuChoice{MenuCommand::StayOnTop}, MenuChoice{MenuCommand::Opacity, 85},
          MenuChoice{MenuCommand::Zoom, 2}}) {
        h.shell.Choose(choice);
        EXPECT_EQ(h.host.look->opacity, 40);
        EXPECT_FALSE(h.host.look->takesClicks);
    }
    // Zoom and staying on top, unlike the opacity, take effect while the window is still dimmed.
    EXPECT_EQ(h.host.look->zoom, 2);
    EXPECT_FALSE(h.host.look->stayOnTop);
    h.desktop.Activate("game");
    // The 85 chosen meanwhile shows now, not the 100 from before the dimming.
    EXPECT_EQ(h.host.look->opacity, 85);
    EXPECT_TRUE(h.host.look->takesClicks);
}

// A choice the settings file cannot keep says so once, and holds until the tally closes; the
// next kept write lets a later failure be told again.
TEST(MenuCommands, AChoiceTheSettingsCannotKeepIsToldAndHoldsForTheRun) {
    ShellHarness h;
    h.shell.Start();
    // Set after the start, so the first write to fail is the one made by the choice below.
    h.settings.failing = true;
    h.shell.Choose({MenuCommand::SoundCues});
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_EQ(h.host.notes[0],
              "This choice cannot be kept in memory.ini (Read-only file system); it holds until "
              "Brinecount closes.");
    // The choice counts in memory although the file did not take it.
    EXPECT_TRUE(h.shell.Settings().PlaysCues());
    h.shell.Choose({MenuCommand::Zoom, 2});
    EXPECT_EQ(h.host.notes.size(), 1u) << "told once";
    EXPECT_EQ(h.host.look->zoom, 2);
    // The kept write of zoom 3 ends the silence, so the failure after it brings the second note;
    // without it the count would stay at 1.
    h.settings.failing = false;
    h.shell.Choose({MenuCommand::Zoom, 3});
    h.settings.failing = true;
    h.shell.Choose({MenuCommand::StayOnTop});
    EXPECT_EQ(h.host.notes.size(), 2u);
}

// The options and the template are the data file's: the menu edits the file and the poll
// takes the edit over.
TEST(MenuCommands, OptionsAndTheTemplateAreWrittenIntoTheDataFile) {
    ShellHarness h;
    h.shell.Start();
    h.shell.Choose({MenuCommand::Option, 4});
    // The test fires no timer, so the edit has to be in the state by the time Choose returns.
    EXPECT_TRUE(h.State().Has(Option::ShowPercent));
    LineBuffer lines;
    lines.LoadText(h.Data());
    // Option 4 is the fourth line below its heading, and "+" marks it as on.
    EXPECT_EQ(lines.Line(lines.Find("==TallyOptions==") + 4), "+");
    h.host.typedTemplate = u"Us [HomeCB-Dmg] \u00e9t\u00e9";
    h.shell.Choose({MenuCommand::Template});
    // The typed text is UTF-16 and the file holds one byte for each character: U+00E9 becomes the
    // byte E9.
    EXPECT_EQ(h.DataValue("==Message=="), "Us [HomeCB-Dmg] \xe9t\xe9");
    EXPECT_NE(h.host.templatePrompt.find(u"[BlocksRows-Max]"), std::u16string::npos);
    h.host.typedTemplate = u"Us \u4e00";  // no byte of the code page has it
    h.shell.Choose({MenuCommand::Template});
    // A template with one character that does not fit is refused whole, and the one before stays.
    // The single note also shows that the two choices before it went through without one.
    EXPECT_EQ(h.DataValue("==Message=="), "Us [HomeCB-Dmg] \xe9t\xe9");
    EXPECT_EQ(h.host.notes.size(), 1u);
}

TEST(MenuCommands, KeepingTheBattleOffRemovesTheKeptBattle) {
    ShellHarness h;
    h.shell.Prepare();
    h.shell.Start();
    // A change to the tally, so that there is a battle to keep.
    h.tool.Image8MouseUp();
    // Looks by folder and ending, so the test does not depend on how the file is named in between.
    const auto kept = std::find_if(h.files.files.begin(), h.files.files.end(), [](const auto& f) {
        return f.first.starts_with("/state") && f.first.ends_with(".battle");
    });
    ASSERT_NE(kept, h.files.files.end());
    // A copy, because removing the file also removes the map entry that the iterator points to.
    const std::string path = kept->first;
    h.shell.Choose({MenuCommand::KeepBattle});
    EXPECT_EQ(h.settings.values["battle/keep"], "false");
    EXPECT_FALSE(h.files.files.contains(path));
    // A further change must not bring the file back once keeping is off.
    h.tool.Image8MouseUp();
    EXPECT_FALSE(h.files.files.contains(path));
}

TEST(MenuCommands, TheHotkeyDialogBindsWhatItChoseAndNamesWhatDoesNothing) {
    ShellHarness h;
    // F10 is held elsewhere from the beginning, but no action is bound to it yet, so the start has
    // nothing to tell.
    h.keys.taken = {"F10"};
    h.shell.Start();
    EXPECT_TRUE(h.host.notes.empty());
    HotkeyTexts keys;
    // The places in the list follow the actions: 0 is own-hit and 1 is enemy-hit. The rest stay
    // empty and bind nothing.
    keys[0] = "F9";
    keys[1] = "F10";
    h.host.chosenKeys = keys;
    h.shell.Choose({MenuCommand::Hotkeys});
    EXPECT_EQ(h.settings.values["hotkeys/own-hit"], "F9");
    // Only F9 could be taken. The refused F10 is told in a note and does not keep F9 from working.
    EXPECT_EQ(h.keys.grabbed.size(), 1u);
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_EQ(h.host.notes[0],
              "The hotkey F10 for enemy-hit (a cannon ball hit on the enemy ship) is held by "
              "another program and does nothing.");
    h.host.chosenKeys.reset();  // cancelled: the keys stay bound
    h.shell.Choose({MenuCommand::Hotkeys});
    // Still one key: after a cancelled dialog F9 is neither lost nor taken twice.
    EXPECT_EQ(h.keys.grabbed.size(), 1u);
}

TEST(MenuCommands, TheDesktopsServices) {
    ShellHarness h;
    h.shell.Start();
    h.shell.Choose({MenuCommand::OpenFolder});
    h.shell.Choose({MenuCommand::About});
    h.shell.Choose({MenuCommand::Quit});
    // The folder opened is the one the tally works in.
    EXPECT_EQ(h.host.opened, std::vector<std::string>{"/w"});
    ASSERT_EQ(h.host.abouts.size(), 1u);
    EXPECT_NE(h.host.abouts[0].find("Settings: memory.ini"), std::string::npos);
    EXPECT_TRUE(h.host.quit);
}

}  // namespace
}  // namespace brine
