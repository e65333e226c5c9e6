#include "shell/HotkeyDialogModel.h"

#include <gtest/gtest.h>

#include "FakeKeyBackend.h"

namespace brine {
namespace {

TEST(HotkeyDialogModel, NamesEachFieldByItsAction) {
    EXPECT_EQ(HotkeyDialogModel::Label(PlayerAction::OwnHit),
              "Own hit: a cannon ball hit on your own ship");
    EXPECT_EQ(HotkeyDialogModel::Label(PlayerAction::SwordFight),
              "Sword fight: show the sword-fight board");
}

// One key for two actions would run only one of them: the dialog stays open and says which.
// Keys are compared as the keyboard takes them, as the binding does: written in another case
// they are one key.
TEST(HotkeyDialogModel, RefusesOneKeyForTwoActions) {
    struct Case {
        std::vector<std::pair<PlayerAction, std::string>> keys;
        std::optional<std::string> refusal;
    };
    for (const Case& c :
         {Case{{}, std::nullopt},
          Case{{{PlayerAction::OwnHit, "F9"}, {PlayerAction::EnemyHit, "F10"}}, std::nullopt},
          Case{{{PlayerAction::OwnHit, "F9"}, {PlayerAction::Reread, "F9"}},
               "F9 is bound to both own-hit and reread."},
          Case{{{PlayerAction::Ram, "Ctrl+Alt+1"},
                {PlayerAction::Score, "Ctrl+Alt+1"},
                {PlayerAction::Reset, "Ctrl+Alt+1"}},
               "Ctrl+Alt+1 is bound to both ram and reset."},
          Case{{{PlayerAction::OwnHit, "ctrl+alt+1"}, {PlayerAction::EnemyHit, "Ctrl+Alt+1"}},
               "ctrl+alt+1 is bound to both own-hit and enemy-hit."},
          Case{{{PlayerAction::OwnHit, "Alt+Ctrl+1"}, {PlayerAction::EnemyHit, "Ctrl+Alt+1"}},
               "Alt+Ctrl+1 is bound to both own-hit and enemy-hit."},
          Case{{{PlayerAction::OwnHit, "F13"}, {PlayerAction::EnemyHit, "F13"}},
               "F13 is bound to both own-hit and enemy-hit."},
          Case{{{PlayerAction::OwnHit, "Ctrl+1"}, {PlayerAction::EnemyHit, "Ctrl+Alt+1"}},
               std::nullopt}}) {
        HotkeyTexts keys;
        for (const auto& [action, key] : c.keys) {
            keys[static_cast<std::size_t>(action)] = key;
        }
        test::FakeKeyBackend keyboard;
        keyboard.missing = {"F13"};  // no such key here: the chord as written the one way
        EXPECT_EQ(HotkeyDialogModel::Refusal(keys, keyboard), c.refusal);
    }
}

// A field the player left alone keeps the settings' text, even where the window showed it
// otherwise or not at all; a field the player changed or cleared gives what it holds.
TEST(HotkeyDialogModel, AFieldLeftAloneKeepsItsText) {
    struct Case {
        const char* name;
        std::string current;
        std::string shown;
        std::string edited;
        std::string chosen;
    };
    for (const Case& c : {
             Case{"untouched", "F9", "F9", "F9", "F9"},
             Case{"shown otherwise", "Meta+F9", "F9", "F9", "Meta+F9"},
             Case{"not shown at all", "Meta+Keypad 1", "", "", "Meta+Keypad 1"},
             Case{"changed", "F9", "F9", "F10", "F10"},
             Case{"cleared", "F9", "F9", "", ""},
             Case{"given a key", "", "", "Ctrl+Alt+1", "Ctrl+Alt+1"},
         }) {
        HotkeyTexts current;
        HotkeyTexts shown;
        HotkeyTexts edited;
        current[1] = c.current;
        shown[1] = c.shown;
        edited[1] = c.edited;
        current[2] = "F12";  // another field, left alone
        shown[2] = "F12";
        edited[2] = "F12";
        const HotkeyTexts chosen = HotkeyDialogModel::Chosen(current, shown, edited);
        EXPECT_EQ(chosen[1], c.chosen) << c.name;
        EXPECT_EQ(chosen[2], "F12") << c.name;
    }
}

}  // namespace
}  // namespace brine
