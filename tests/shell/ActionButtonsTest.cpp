#include "shell/ActionButtons.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"

namespace brine {
namespace {

TEST(ActionButtons, AClickedButtonIsHiddenWhilePressedAndActsOnItsRelease) {
    test::ShellHarness h;
    h.shell.Start();
    h.shell.PressPicture(PictureId::Image7);
    EXPECT_FALSE(h.form.visible[PictureId::Image7]);
    EXPECT_EQ(h.State().Home.Damage, 0);
    h.shell.ReleasePicture(PictureId::Image7);
    EXPECT_TRUE(h.form.visible[PictureId::Image7]);
    EXPECT_EQ(h.State().Home.Damage, 2);
    h.shell.PressPicture(PictureId::Image1);  // no button: nothing
    h.shell.ReleasePicture(PictureId::Image1);
    EXPECT_FALSE(h.form.visible.contains(PictureId::Image1));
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
        EXPECT_FALSE(h.form.visible[*info.button]) << info.name;
        h.keys.Type(info.action, false);
    }
    const std::map<PictureId, bool> before = h.form.visible;
    h.keys.Type(PlayerAction::Reread, true);
    EXPECT_EQ(h.form.visible, before);
}

}  // namespace
}  // namespace brine
