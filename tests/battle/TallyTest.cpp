// One action, one sequence: the handler changes the battle, the window shows it, and only then
// is the disk written; an unchanged data file is read at most once.
#include "battle/Tally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Harness.h"

namespace brine {
namespace {

using test::Harness;

struct Action {
    const char* name;
    std::function<void(Harness&)> run;
};

class EventSequence : public testing::TestWithParam<Action> {};

TEST_P(EventSequence, PaintsBeforeAnyWriteAndReadsTheDataFileOnce) {
    Harness h;
    h.Start();
    h.Press("hHx");  // something to undo and to reset; the last save not read back yet
    h.files.operations.clear();
    std::string shownAtPresent;
    h.form.watch.onPresent = [&] {
        h.files.operations.push_back("present");
        shownAtPresent = h.form.Caption(LabelId::Label1);
    };
    const std::string fileBefore = h.Data();
    GetParam().run(h);

    const std::vector<std::string>& ops = h.files.operations;
    const auto present = std::find(ops.begin(), ops.end(), "present");
    ASSERT_NE(present, ops.end()) << "nothing was presented";
    EXPECT_EQ(shownAtPresent, h.form.Caption(LabelId::Label1));
    const auto firstWrite = std::find_if(ops.begin(), ops.end(), [](const std::string& op) {
        return op.starts_with("replace") || op.starts_with("append");
    });
    EXPECT_LT(present - ops.begin(), firstWrite - ops.begin());
    EXPECT_LE(std::count(ops.begin(), ops.end(), "read " + Harness::kData), 1);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "replace " + Harness::kData), 1);
    EXPECT_NE(h.Data(), fileBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Tally, EventSequence,
    testing::Values(Action{"own_hit", [](Harness& h) { h.tool.Image7MouseUp(); }},
                    Action{"own_rock", [](Harness& h) { h.tool.Image9MouseUp(); }},
                    Action{"ram", [](Harness& h) { h.tool.Image11MouseUp(); }},
                    Action{"own_repair", [](Harness& h) { h.tool.Image19MouseUp(); }},
                    Action{"enemy_repair_of_a_ram", [](Harness& h) { h.tool.Image23MouseUp(); }},
                    Action{"reset", [](Harness& h) { h.tool.Image12MouseUp(); }},
                    Action{"own_vessel", [](Harness& h) { h.ChooseOwn("War Brig"); }},
                    Action{"enemy_vessel", [](Harness& h) { h.ChooseEnemy("War Brig"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// With the battle kept and recorded: the data file, then the kept battle's line, then the
// history; at a reset the kept battle is written whole, then says the battle is in the history.
TEST(Tally, WritesTheDataFileThenTheKeptBattleThenTheHistory) {
    Harness h;
    const std::string kept = "/state/battle";
    const std::string battles = "/data/battles.jsonl";
    h.tool.KeepBattleIn(kept, nullptr);
    h.tool.RecordBattlesIn(battles, nullptr);
    h.Start();
    h.Press("H");
    h.form.watch.onPresent = [&h] { h.files.operations.push_back("present"); };
    const auto writesOf = [&h](void (Tally::*handler)()) {
        h.files.operations.clear();
        (h.tool.*handler)();
        std::vector<std::string> writes = h.files.operations;
        std::erase_if(writes, [](const std::string& op) { return op.starts_with("read"); });
        return writes;
    };
    EXPECT_EQ(writesOf(&Tally::Image7MouseUp),
              (std::vector<std::string>{"present", "replace " + Harness::kData, "append " + kept}));
    EXPECT_EQ(writesOf(&Tally::Image12MouseUp),
              (std::vector<std::string>{"present", "replace " + Harness::kData, "replace " + kept,
                                        "append " + battles, "append " + kept}));
}

}  // namespace
}  // namespace brine
