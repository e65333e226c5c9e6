#include "shell/AccessibleReadings.h"

#include <gtest/gtest.h>

#include <functional>

#include "ShellHarness.h"

namespace brine {
namespace {

using std::chrono::milliseconds;
using Names = std::vector<std::string>;

const AccessibleControl& Named(std::string_view name) {
    for (const AccessibleControl& control : AccessibleControls()) {
        if (control.name == name) {
            return control;
        }
    }
    throw std::logic_error("no control named " + std::string(name));
}

void Click(test::ShellHarness& h, PictureId picture) {
    h.Press(picture);
    h.shell.PointerUp();
}

// Another program writes the own damage, and the next poll takes it over.
void TakeOver(test::ShellHarness& h) {
    h.Pass(milliseconds(2000));
    h.WriteDataNow(test::DataFileText("Sloop", "15000000", ""));
    h.Pass(milliseconds(1000));
    h.host.Fire(ShellTimer::Poll);
}

// Each change is heard once, from the controls that show it; the start-up is not announced.
TEST(AccessibleReadings, AnEventOrATakeOverAnnouncesWhatItChanged) {
    test::ShellHarness h;
    h.shell.Prepare();
    h.shell.Start();
    EXPECT_TRUE(h.announcer.changed.empty());
    Click(h, PictureId::Image7);
    EXPECT_EQ(h.announcer.changed, (Names{"Your ship's damage", "Your ship's gauge"}));
    h.announcer.changed.clear();
    Click(h, PictureId::Image5);  // the rumble board: the figures stay as they were
    EXPECT_TRUE(h.announcer.changed.empty());

    TakeOver(h);
    EXPECT_EQ(h.announcer.changed, (Names{"Your ship's damage", "Your ship's gauge"}));
    EXPECT_EQ(h.shell.Reading(Named("Your ship's damage")).text, h.form.Caption(LabelId::Label1));
}

// With nothing listening nothing is announced. A listener that comes later found the controls
// as they stood when it asked, so the first change after it came is news to it, whether an
// event or the poll brought it.
struct LateListenerCase {
    const char* name;
    std::function<void(test::ShellHarness&)> change;
    Names heard;
};

class LateListener : public testing::TestWithParam<LateListenerCase> {};

TEST_P(LateListener, HearsTheFirstChangeAfterItCame) {
    test::ShellHarness h;
    h.announcer.listening = false;
    h.shell.Prepare();
    h.shell.Start();
    Click(h, PictureId::Image7);
    EXPECT_TRUE(h.announcer.changed.empty());
    h.announcer.listening = true;
    GetParam().change(h);
    EXPECT_EQ(h.announcer.changed, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    AccessibleReadings, LateListener,
    testing::Values(
        LateListenerCase{"AnEvent", [](test::ShellHarness& h) { Click(h, PictureId::Image8); },
                         Names{"Enemy ship's damage", "Enemy ship's gauge"}},
        LateListenerCase{"ATakeOver", TakeOver, Names{"Your ship's damage", "Your ship's gauge"}}),
    [](const testing::TestParamInfo<LateListenerCase>& info) { return info.param.name; });

// A press through assistive technology runs the button's action as the command route does.
TEST(AccessibleReadings, APressedButtonRunsItsAction) {
    test::ShellHarness h;
    h.shell.Start();
    h.shell.PressButton(Named("Your ship: hit by a ball"));
    h.shell.PressButton(Named("Your ship's gauge"));  // no button: nothing
    h.Pass(TapQueue::kHold);
    h.host.Fire(ShellTimer::TapRelease);
    EXPECT_EQ(h.State().Home.Hits, 1);
    EXPECT_EQ(h.DataValue("==HDRepair=="), ":HMHT:");
    EXPECT_NE(h.shell.Reading(Named("Your ship's gauge")).percent, 0);
}

}  // namespace
}  // namespace brine
