#include "shell/PlayerShell.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"
#include "history/BattleHistory.h"
#include "io/LineBuffer.h"
#include "io/WorkDir.h"

namespace brine {
namespace {

using std::chrono::milliseconds;
using test::ShellHarness;

TEST(PlayerShell, OpensWithTheSettingsLookWhereThePlayerLeftIt) {
    ShellHarness h;
    h.settings.values = {{"window/zoom", "2"}, {"window/position", "@Point(250 150)"}};
    h.shell.Prepare();
    WindowLook expected{true, 100, 2};
    expected.place = ScreenPoint{250, 150};
    EXPECT_EQ(h.host.look, expected);
    EXPECT_EQ(h.host.place, (ScreenPoint{250, 150}));

    ShellHarness unplugged;  // the place was on a screen that is gone
    unplugged.settings.values = {{"window/position", "@Point(2500 150)"}};
    unplugged.shell.Prepare();
    EXPECT_EQ(unplugged.host.place, std::nullopt);
}

TEST(PlayerShell, AMovedWindowsPlaceIsKeptOnceItRests) {
    ShellHarness h;
    h.host.place = ScreenPoint{300, 200};
    h.shell.WindowMoved();
    EXPECT_EQ(h.host.timers[ShellTimer::PlaceSave].interval, kPlaceSaveDelay);
    EXPECT_FALSE(h.settings.values.contains("window/position"));
    h.host.Fire(ShellTimer::PlaceSave);
    EXPECT_EQ(h.settings.values["window/position"], "@Point(300 200)");
}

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
    h.shell.Start();
    h.shell.Choose(c.choice);
    EXPECT_EQ(h.settings.values, c.settingsAfter);
    EXPECT_EQ(h.host.look, c.lookAfter);
}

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
TEST(PlayerShell, ALookChosenWhileDimmedKeepsTheFadeAndTheClicksGoingThrough) {
    ShellHarness h;
    h.settings.values["follow/away"] = "dim";
    h.settings.values["follow/dim"] = "40";
    h.shell.Start();
    h.shell.Choose({MenuCommand::FollowGame});
    h.desktop.Activate("game");
    h.desktop.Activate("browser");
    ASSERT_EQ(h.host.look->opacity, 40);
    for (const MenuChoice choice :
         {MenuChoice{MenuCommand::StayOnTop}, MenuChoice{MenuCommand::Opacity, 85},
          MenuChoice{MenuCommand::Zoom, 2}}) {
        h.shell.Choose(choice);
        EXPECT_EQ(h.host.look->opacity, 40);
        EXPECT_FALSE(h.host.look->takesClicks);
    }
    EXPECT_EQ(h.host.look->zoom, 2);
    EXPECT_FALSE(h.host.look->stayOnTop);
    h.desktop.Activate("game");
    EXPECT_EQ(h.host.look->opacity, 85);
    EXPECT_TRUE(h.host.look->takesClicks);
}

// A choice the settings file cannot keep says so once, and holds until the tally closes; the
// next kept write lets a later failure be told again.
TEST(PlayerShell, AChoiceTheSettingsCannotKeepIsToldAndHoldsForTheRun) {
    ShellHarness h;
    h.shell.Start();
    h.settings.failing = true;
    h.shell.Choose({MenuCommand::SoundCues});
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_EQ(h.host.notes[0],
              "This choice cannot be kept in memory.ini (Read-only file system); it holds until "
              "Brinecount closes.");
    EXPECT_TRUE(h.shell.Settings().PlaysCues());
    h.shell.Choose({MenuCommand::Zoom, 2});
    EXPECT_EQ(h.host.notes.size(), 1u) << "told once";
    EXPECT_EQ(h.host.look->zoom, 2);
    h.settings.failing = false;
    h.shell.Choose({MenuCommand::Zoom, 3});
    h.settings.failing = true;
    h.shell.Choose({MenuCommand::StayOnTop});
    EXPECT_EQ(h.host.notes.size(), 2u);
}

// The options and the template are the data file's: the menu edits the file and the poll
// takes the edit over.
TEST(PlayerShell, OptionsAndTheTemplateAreWrittenIntoTheDataFile) {
    ShellHarness h;
    h.shell.Start();
    h.shell.Choose({MenuCommand::Option, 4});
    EXPECT_TRUE(h.State().Has(Option::ShowPercent));
    LineBuffer lines;
    lines.LoadText(h.Data());
    EXPECT_EQ(lines.Line(lines.Find("==TallyOptions==") + 4), "+");
    h.host.typedTemplate = u"Us [HomeCB-Dmg] \u00e9t\u00e9";
    h.shell.Choose({MenuCommand::Template});
    EXPECT_EQ(h.DataValue("==Message=="), "Us [HomeCB-Dmg] \xe9t\xe9");
    EXPECT_NE(h.host.templatePrompt.find(u"[BlocksRows-Max]"), std::u16string::npos);
    h.host.typedTemplate = u"Us \u4e00";  // no byte of the code page has it
    h.shell.Choose({MenuCommand::Template});
    EXPECT_EQ(h.DataValue("==Message=="), "Us [HomeCB-Dmg] \xe9t\xe9");
    EXPECT_EQ(h.host.notes.size(), 1u);
}

TEST(PlayerShell, KeepingTheBattleOffRemovesTheKeptBattle) {
    ShellHarness h;
    h.shell.Prepare();
    h.shell.Start();
    h.tool.Image8MouseUp();
    const auto kept = std::find_if(h.files.files.begin(), h.files.files.end(), [](const auto& f) {
        return f.first.starts_with("/state") && f.first.ends_with(".battle");
    });
    ASSERT_NE(kept, h.files.files.end());
    const std::string path = kept->first;
    h.shell.Choose({MenuCommand::KeepBattle});
    EXPECT_EQ(h.settings.values["battle/keep"], "false");
    EXPECT_FALSE(h.files.files.contains(path));
    h.tool.Image8MouseUp();
    EXPECT_FALSE(h.files.files.contains(path));
}

// The kept enemy's portrait is gone at a start: a box says the battle waits for it, and the
// start with the portrait back brings the battle back.
TEST(PlayerShell, AKeptBattleThatCannotBeRestoredIsNamedInABox) {
    ShellHarness before;
    before.shell.Prepare();
    before.shell.Start();
    before.ChooseEnemy("Cutter");
    before.Press("HHHh");
    const std::string portrait = PathIn(ShellHarness::kWork, "images/cutter.png");

    ShellHarness held;
    held.files.files = before.files.files;
    held.files.files.erase(portrait);
    held.shell.Prepare();
    held.shell.Start();
    ASSERT_EQ(held.host.notes.size(), 1u);
    EXPECT_NE(held.host.notes[0].find("Cutter cannot be chosen"), std::string::npos)
        << held.host.notes[0];
    EXPECT_EQ(held.State().Enemy.Hits, 0);

    ShellHarness back;
    back.files.files = held.files.files;
    back.files.files[portrait] = "picture";
    back.shell.Prepare();
    back.shell.Start();
    EXPECT_TRUE(back.host.notes.empty());
    EXPECT_EQ(back.State().Enemy.Hits, 3);
}

// A history that cannot be added to is told in a note once, however many battles end meanwhile;
// they wait and are added at the next end that can write.
TEST(PlayerShell, AHistoryThatCannotBeAddedToIsToldOnce) {
    ShellHarness h;
    h.shell.Prepare();
    h.shell.Start();
    for (int battle = 0; battle < 2; ++battle) {
        h.Pass(milliseconds(1000));  // battles of their own times
        h.Click(PictureId::Image8);
        h.files.failingAppends = 100;
        h.Click(PictureId::Image12);  // reset: the battle ends
        h.files.failingAppends = 0;
    }
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_NE(h.host.notes[0].find("cannot be added to"), std::string::npos) << h.host.notes[0];
    h.Pass(milliseconds(1000));
    h.Click(PictureId::Image8);
    h.Click(PictureId::Image12);
    EXPECT_EQ(ReadBattleHistory(h.files.files.at(PathIn("/data", std::string(kBattlesFileName))))
                  .battles.size(),
              3u);
    EXPECT_EQ(h.host.notes.size(), 1u);
}

TEST(PlayerShell, TheHotkeyDialogBindsWhatItChoseAndNamesWhatDoesNothing) {
    ShellHarness h;
    h.keys.taken = {"F10"};
    h.shell.Start();
    EXPECT_TRUE(h.host.notes.empty());
    HotkeyTexts keys;
    keys[0] = "F9";
    keys[1] = "F10";
    h.host.chosenKeys = keys;
    h.shell.Choose({MenuCommand::Hotkeys});
    EXPECT_EQ(h.settings.values["hotkeys/own-hit"], "F9");
    EXPECT_EQ(h.keys.grabbed.size(), 1u);
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_EQ(h.host.notes[0],
              "The hotkey F10 for enemy-hit (a cannon ball hit on the enemy ship) is held by "
              "another program and does nothing.");
    h.host.chosenKeys.reset();  // cancelled: the keys stay bound
    h.shell.Choose({MenuCommand::Hotkeys});
    EXPECT_EQ(h.keys.grabbed.size(), 1u);
}

TEST(PlayerShell, ClosingLetsEveryKeyGoAndForgetsTheHeldOnes) {
    ShellHarness h;
    h.settings.values = {{"hotkeys/own-hit", "F9"}, {"hotkeys/enemy-hit", "F10"}};
    h.shell.Start();
    ASSERT_EQ(h.keys.grabbed.size(), 2u);
    h.keys.Type(PlayerAction::OwnHit, true);
    ASSERT_EQ(h.shell.HeldKeys().size(), 1u);
    h.shell.Close();
    EXPECT_TRUE(h.keys.grabbed.empty());
    EXPECT_TRUE(h.shell.HeldKeys().empty());
}

// A folder that takes no new file (a zip unpacked where the player may not write): the error
// is followed by what to do. A save that fails later is the folder's passing fault, not that.
TEST(PlayerShell, AStartInAFolderThatRefusesWritingSaysWhatToDo) {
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
    later.Press(PictureId::Image7);
    later.shell.PointerUp();
    ASSERT_EQ(later.host.boxes.size(), 1u);
    EXPECT_EQ(later.host.boxes[0].find("Write elsewhere."), std::string::npos);
}

TEST(PlayerShell, TheDesktopsServices) {
    ShellHarness h;
    h.shell.Start();
    h.shell.Choose({MenuCommand::OpenFolder});
    h.shell.Choose({MenuCommand::About});
    h.shell.Choose({MenuCommand::Quit});
    EXPECT_EQ(h.host.opened, std::vector<std::string>{"/w"});
    ASSERT_EQ(h.host.abouts.size(), 1u);
    EXPECT_NE(h.host.abouts[0].find("Settings: memory.ini"), std::string::npos);
    EXPECT_TRUE(h.host.quit);
}

}  // namespace
}  // namespace brine
