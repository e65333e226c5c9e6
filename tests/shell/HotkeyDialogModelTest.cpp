/*
 * Checks the texts of the hotkey dialog: the label of an action's field, and the refusal when two
 * actions share a key.
 */
#include "shell/HotkeyDialogModel.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

TEST(HotkeyDialogModel, NamesEachFieldByItsAction) {
    EXPECT_EQ(HotkeyDialogModel::Label(PlayerAction::OwnHit),
              "Own hit: a cannon ball hit on your own ship");
    EXPECT_EQ(HotkeyDialogModel::Label(PlayerAction::SwordFight),
              "Sword fight: show the sword-fight board");
}

// One key for two actions would run only one of them: the dialog stays open and says which.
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
               "Ctrl+Alt+1 is bound to both ram and reset."}}) {
        // The texts start empty, and the first case shows that empty texts do not count as a
        // shared key. The table is indexed by action, so the order in which a case lists its keys
        // is lost: in the last case score is listed second, yet the refusal names ram and reset.
        HotkeyTexts keys;
        for (const auto& [action, key] : c.keys) {
            keys[static_cast<std::size_t>(action)] = key;
        }
        EXPECT_EQ(HotkeyDialogModel::Refusal(keys), c.refusal);
    }
}

}  // namespace
}  // namespace brine
