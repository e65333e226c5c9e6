#include "shell/ActionButtons.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"
#include "face/FaceDump.h"

namespace brine {
namespace {

TEST(ActionButtons, AClickedButtonIsHiddenWhilePressedAndActsOnItsRelease) {
    test::ShellHarness h;
    h.shell.Start();
    h.Press(PictureId::Image7);
    EXPECT_FALSE(h.form.PictureOf(PictureId::Image7).shown);
    EXPECT_EQ(h.State().Home.Damage, 0);
    h.shell.PointerUp();
    EXPECT_TRUE(h.form.PictureOf(PictureId::Image7).shown);
    EXPECT_EQ(h.State().Home.Damage, 2);
    h.Press(PictureId::Image1);  // no button: nothing
    h.shell.PointerUp();
    EXPECT_TRUE(h.form.PictureOf(PictureId::Image1).shown);
    EXPECT_EQ(h.State().Home.Damage, 2);
}

// A key or a request names the action: its own button shows the press, whatever picture the
// form shows, and the re-read, which has no button, shows none.
TEST(ActionButtons, AnActionByNameShowsItsOwnButtonsPress) {
    test::ShellHarness h;
    h.shell.Start();
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        if (!info.button) {
            continue;
        }
        h.keys.Type(info.action, true);
        EXPECT_FALSE(h.form.PictureOf(*info.button).shown) << info.name;
        h.keys.Type(info.action, false);
    }
    const std::string before = DumpFace(h.form);
    h.keys.Type(PlayerAction::Reread, true);
    EXPECT_EQ(DumpFace(h.form), before);
}

}  // namespace
}  // namespace brine
