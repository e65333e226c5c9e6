#include "app/TrayView.h"

#include <gtest/gtest.h>

#include <QMenu>

namespace brine {
namespace {

MenuEntry Entry(const char* label, std::vector<MenuEntry> submenu = {}) {
    return MenuEntry{label, {MenuCommand::About}, false, false, std::move(submenu)};
}

// The icon's menu is filled anew each time it opens: the entries and submenus of the last
// filling replace those before, and none is left behind however often it opens.
TEST(TrayView, ItsMenuIsFilledAnewWithNothingLeftBehind) {
    std::vector<MenuEntry> entries{Entry("Options", {Entry("One"), Entry("Two")}), Entry("Quit")};
    TrayView tray({[&entries] { return entries; }, [](MenuChoice) {}, [] {}});
    tray.Show(true);
    ASSERT_NE(tray.Menu(), nullptr);
    for (int opened = 0; opened < 3; ++opened) {
        emit tray.Menu()->aboutToShow();
    }
    EXPECT_EQ(tray.Menu()->actions().size(), 2);
    EXPECT_EQ(tray.Menu()->findChildren<QMenu*>().size(), 1);
    entries = {Entry("Show Brinecount"), Entry("Quit")};
    emit tray.Menu()->aboutToShow();
    EXPECT_EQ(tray.Menu()->actions().at(0)->text(), "Show Brinecount");
    EXPECT_EQ(tray.Menu()->findChildren<QMenu*>().size(), 0);
}

}  // namespace
}  // namespace brine
