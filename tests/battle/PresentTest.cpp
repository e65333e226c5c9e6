// What an event changes is on the screen before the data file is touched, so a slow disk
// never delays what the player sees.
#include <gtest/gtest.h>

#include <functional>

#include "Harness.h"

namespace brine {
namespace {

using test::Harness;

struct OwnEvent {
    const char* name;
    std::function<void(Harness&)> run;
    int pollsFirst;  // own hit and the vessel choice poll the data file before anything else
};

class PresentBeforeSave : public testing::TestWithParam<OwnEvent> {};

TEST_P(PresentBeforeSave, ShowsTheNewFiguresWhileTheFileIsUntouched) {
    Harness h;
    h.Start();
    h.tool.Image7MouseUp();  // something to undo and to reset
    const std::string fileBefore = h.Data();
    const int readsBefore = h.files.reads;
    std::string shownAtPresent;
    std::string fileAtPresent;
    int readsAtPresent = -1;
    h.form.onPresent = [&] {
        if (readsAtPresent < 0) {
            shownAtPresent = h.form.Caption(LabelId::Label1);
            fileAtPresent = h.Data();
            readsAtPresent = h.files.reads;
        }
    };
    GetParam().run(h);
    ASSERT_GE(readsAtPresent, 0) << "nothing was presented";
    EXPECT_EQ(shownAtPresent, h.form.Caption(LabelId::Label1));
    EXPECT_NE(h.Data(), fileBefore);
    EXPECT_EQ(fileAtPresent, fileBefore);
    // Only the handler's own poll came before: the update's load and save come after.
    EXPECT_EQ(readsAtPresent, readsBefore + GetParam().pollsFirst);
}

INSTANTIATE_TEST_SUITE_P(
    Present, PresentBeforeSave,
    testing::Values(OwnEvent{"own_hit", [](Harness& h) { h.tool.Image7MouseUp(); }, 1},
                    OwnEvent{"own_rock", [](Harness& h) { h.tool.Image9MouseUp(); }, 0},
                    OwnEvent{"ram", [](Harness& h) { h.tool.Image11MouseUp(); }, 0},
                    OwnEvent{"own_repair", [](Harness& h) { h.tool.Image19MouseUp(); }, 0},
                    OwnEvent{"reset", [](Harness& h) { h.tool.Image12MouseUp(); }, 0},
                    OwnEvent{"own_vessel", [](Harness& h) { h.ChooseOwn("War Brig"); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brine
