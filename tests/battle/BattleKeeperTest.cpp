#include "battle/BattleKeeper.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "battle/SavedBattle.h"

namespace brine {
namespace {

using test::Harness;

constexpr const char* kKept = "/state/battle";

struct Kept : Harness {
    std::vector<std::string> notes;

    Kept() {
        tool.KeepBattleIn(kKept, [this](const std::string& note) { notes.push_back(note); });
    }
    // The next start of the tool in the same folder, with the same files.
    void StartAfter(const Harness& before) {
        files.files = before.files.files;
        Start();
    }
    bool HasKept() const { return files.files.count(kKept) > 0; }
};

// What an undo or any later event works from.
void ExpectSameBattle(Harness& a, Harness& b) {
    const BattleState& x = a.State();
    const BattleState& y = b.State();
    EXPECT_EQ(x.Home.Damage, y.Home.Damage);
    EXPECT_EQ(x.Enemy.Damage, y.Enemy.Damage);
    EXPECT_EQ(x.Home.Log, y.Home.Log);
    EXPECT_EQ(x.Enemy.Log, y.Enemy.Log);
    EXPECT_EQ(x.RamSerial, y.RamSerial);
    EXPECT_EQ(x.SwordFightMode, y.SwordFightMode);
    EXPECT_EQ(
        std::tie(x.Home.Hits, x.Home.Rocks, x.Home.Rams, x.Enemy.Hits, x.Enemy.Rocks, x.Enemy.Rams),
        std::tie(y.Home.Hits, y.Home.Rocks, y.Home.Rams, y.Enemy.Hits, y.Enemy.Rocks,
                 y.Enemy.Rams));
    EXPECT_EQ(std::tie(x.Home.Blocks, x.Home.Rows, x.Enemy.Blocks, x.Enemy.Rows),
              std::tie(y.Home.Blocks, y.Home.Rows, y.Enemy.Blocks, y.Enemy.Rows));
    EXPECT_EQ(a.form.ListText(ListId::ComboBox2), b.form.ListText(ListId::ComboBox2));
    EXPECT_EQ(a.form.Caption(LabelId::Label2), b.form.Caption(LabelId::Label2));
    EXPECT_EQ(a.form.Caption(LabelId::Label1), b.form.Caption(LabelId::Label1));
    EXPECT_EQ(a.form.shapes, b.form.shapes);
}

TEST(BattleKeeper, ARestartKeepsTheWholeBattle) {
    Kept before;
    before.Start();
    before.ChooseEnemy("War Brig");
    before.Press("hhHHRxHHHHHHHHHHHHHHHHHHHHHHHHHH");  // the enemy past its maximum
    before.tool.Image5MouseUp();                       // rumble
    ASSERT_TRUE(before.HasKept());

    Kept after;
    after.StartAfter(before);
    EXPECT_TRUE(after.notes.empty());
    ExpectSameBattle(before, after);
    EXPECT_EQ(after.State().Enemy.Log, before.State().Enemy.Log);
    EXPECT_FALSE(after.State().SwordFightMode);

    for (const std::string presses : {"u", "uU", "x", "Uu", "0"}) {
        before.Press(presses);
        after.Press(presses);
        ExpectSameBattle(before, after);
        EXPECT_EQ(before.Data(), after.Data()) << presses;
    }
}

TEST(BattleKeeper, WithoutItARestartStartsAsItAlwaysDid) {
    Harness before;
    before.Start();
    before.Press("hhHH");
    Harness after;
    after.files.files = before.files.files;
    after.Start();
    EXPECT_EQ(after.State().Enemy.Damage, 0);
    EXPECT_EQ(after.State().Home.Hits, 0);
    after.Press("u");
    EXPECT_EQ(after.State().Home.Damage, 0);  // recomputed from counters the restart zeroed
    for (const auto& [path, bytes] : after.files.files) {
        EXPECT_EQ(path.rfind("/state", 0), std::string::npos) << path;
    }
}

// An outside edit of the own log meanwhile: the counters do not belong to it any more, so the
// start-up's counters stay; the enemy side is kept.
TEST(BattleKeeper, OwnCountersComeBackOnlyWithTheirLog) {
    Kept before;
    before.Start();
    before.Press("hhH");
    before.SetDataValue("==HDRepair==", ":HMHT:");
    Kept after;
    after.StartAfter(before);
    EXPECT_EQ(after.State().Home.Hits, 0);
    EXPECT_EQ(after.State().Enemy.Hits, 1);
    EXPECT_EQ(after.State().Enemy.Damage, before.State().Enemy.Damage);
}

struct IgnoredCase {
    std::string name;
    std::function<void(Kept&)> spoil;
    std::string note;
};

class IgnoredKept : public testing::TestWithParam<IgnoredCase> {};

TEST_P(IgnoredKept, StartsAfreshWithANoteAndKeepsAnew) {
    Kept before;
    before.Start();
    before.Press("hHH");
    Kept after;
    after.files.files = before.files.files;
    GetParam().spoil(after);
    after.Start();
    ASSERT_EQ(after.notes.size(), 1u);
    EXPECT_NE(after.notes[0].find(GetParam().note), std::string::npos) << after.notes[0];
    EXPECT_EQ(after.State().Enemy.Damage, 0);
    after.Press("H");
    std::string why;
    EXPECT_TRUE(SavedBattle::Decode(after.files.files.at(kKept), why)) << why;
}

INSTANTIATE_TEST_SUITE_P(
    BattleKeeper, IgnoredKept,
    testing::Values(IgnoredCase{"Damaged", [](Kept& k) { k.files.files[kKept].resize(30); },
                                "is damaged"},
                    IgnoredCase{"AnotherVesselTable",
                                [](Kept& k) {
                                    auto fleet = test::StandardFleet();
                                    fleet[0].maxDamage = "21";
                                    k.files.files[Harness::kConfig] = test::ConfigText(fleet);
                                },
                                "another vessel table"},
                    IgnoredCase{"Unreadable",
                                [](Kept& k) {
                                    k.files.beforeRead = [&k](const std::string& path) {
                                        k.files.failingReads = path == kKept ? 1 : 0;
                                    };
                                },
                                "cannot be read"}),
    [](const testing::TestParamInfo<IgnoredCase>& info) { return info.param.name; });

TEST(BattleKeeper, AFailedStartUpNeverOverwritesTheKeptBattle) {
    Kept before;
    before.Start();
    before.Press("HH");
    const std::string kept = before.files.files.at(kKept);
    Kept after;
    after.files.files = before.files.files;
    after.files.files.erase(Harness::kConfig);
    EXPECT_ANY_THROW(after.tool.FormShow());
    try {
        after.tool.Image8MouseUp();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(after.files.files.at(kKept), kept);
}

TEST(BattleKeeper, ASaveThatFailsIsToldOnceAndTriedAgain) {
    Kept h;
    h.Start();
    h.files.failingWrites = 2;
    h.Press("H");  // the data file is not written for an enemy hit: the keeper's write fails
    h.Press("H");
    EXPECT_EQ(h.notes.size(), 1u);
    h.Press("H");
    std::string why;
    const auto kept = SavedBattle::Decode(h.files.files.at(kKept), why);
    ASSERT_TRUE(kept) << why;
    EXPECT_EQ(kept->Enemy.Hits, 3);
}

}  // namespace
}  // namespace brine
