#include "battle/BattleKeeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Harness.h"
#include "battle/SavedBattle.h"
#include "face/FaceDump.h"
#include "history/BattleHistory.h"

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
    EXPECT_EQ(DumpFace(a.form), DumpFace(b.form));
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
    EXPECT_TRUE(after.notes.empty()) << testing::PrintToString(after.notes);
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
    before.SetDataValue("==HDRepair==", ":HMRK::HMRK::HMRK:");
    Kept after;
    after.StartAfter(before);
    EXPECT_EQ(after.State().Home.Hits, 0);
    EXPECT_EQ(after.State().Enemy.Hits, 1);
    EXPECT_EQ(after.State().Enemy.Damage, before.State().Enemy.Damage);
}

// The data file is saved before the kept battle's line: a kill between the two leaves the
// data file's log one action ahead (or, after an undo, behind). That action's count is lost;
// the battle's own counters are not.
TEST(BattleKeeper, AKillAfterARamsSaveLeavesTheOwnCountersAsTheStartUpSetThem) {
    // A ram changes both ships and the ram serial: the kept battle one ram behind does not
    // belong to the data file's log.
    Kept before;
    before.Start();
    before.Press("hH");
    const std::string kept = before.files.files.at(kKept);
    before.Press("x");
    before.files.files[kKept] = kept;
    Kept after;
    after.StartAfter(before);
    EXPECT_EQ(after.State().Home.Hits, 0);
    EXPECT_EQ(after.State().Home.Rams, 0);
}

TEST(BattleKeeper, AKillBetweenTheDataFileAndTheLineKeepsTheOwnCounters) {
    for (const char* last : {"h", "u"}) {
        Kept before;
        before.Start();
        before.Press("hhhH");
        const std::string kept = before.files.files.at(kKept);
        before.Press(last);
        before.files.files[kKept] = kept;  // the line never written
        Kept after;
        after.StartAfter(before);
        EXPECT_EQ(after.State().Home.Hits, 3) << last;
        EXPECT_EQ(after.State().Home.Log, before.State().Home.Log) << last;
        EXPECT_EQ(after.State().Enemy.Hits, 1) << last;
    }
}

// A kept battle no start can restore: its bytes are set aside, and the battle is kept afresh.
TEST(BattleKeeper, ADamagedKeptBattleIsSetAsideAndTheBattleKeptAnew) {
    Kept before;
    before.Start();
    before.Press("hHH");
    Kept after;
    after.files.files = before.files.files;
    after.files.files[kKept].resize(30);
    const std::string damaged = after.files.files[kKept];
    after.Start();
    ASSERT_EQ(after.notes.size(), 1u);
    EXPECT_NE(after.notes[0].find("is damaged"), std::string::npos) << after.notes[0];
    EXPECT_EQ(after.files.files.at(std::string(kKept) + ".damaged"), damaged);
    EXPECT_EQ(after.State().Enemy.Damage, 0);
    after.Press("H");
    std::string why;
    EXPECT_TRUE(SavedBattle::Decode(after.files.files.at(kKept), why)) << why;
}

struct HeldCase {
    std::string name;
    std::function<void(Kept&)> spoil;  // a start that cannot restore the battle
    std::function<void(Kept&)> mend;   // puts back what it lacked
    std::string note;
    bool toldInABox;  // the player can act on it
};

class HeldKept : public testing::TestWithParam<HeldCase> {};

// What a later start can restore is left exactly as it was, whatever the player does meanwhile,
// and comes back whole once that start comes; a reset gives it up.
TEST_P(HeldKept, StaysUntilAStartRestoresItOrTheBattleIsReset) {
    const HeldCase& c = GetParam();
    Kept before;
    before.Start();
    before.ChooseEnemy("Cutter");
    before.Press("HHHh");
    const std::string kept = before.files.files.at(kKept);

    Kept held;
    held.files.files = before.files.files;
    c.spoil(held);
    // The same files, and no battle kept: what a start that takes nothing of it leaves.
    Kept fresh;
    fresh.files.files = held.files.files;
    fresh.files.files.erase(kKept);
    fresh.Start();
    held.Start();
    ASSERT_EQ(held.notes.size(), 1u);
    EXPECT_NE(held.notes[0].find(c.note), std::string::npos) << held.notes[0];
    EXPECT_EQ(held.tool.KeptBattleNotRestored().empty(), !c.toldInABox)
        << held.tool.KeptBattleNotRestored();
    // Nothing of it taken: vessels, maxima, ball and ram damage, counts, logs, readouts, the
    // gauges and the lists are the fresh start's, and so is the battle under way.
    EXPECT_TRUE(held.State() == fresh.State());
    EXPECT_EQ(DumpFace(held.form), DumpFace(fresh.form));
    ASSERT_EQ(held.tool.Recorder().UnderWay(), fresh.tool.Recorder().UnderWay());
    EXPECT_EQ(held.form.ListText(ListId::ComboBox2), "Sloop");
    held.Press("HhxU");
    EXPECT_EQ(held.files.files.at(kKept), kept);

    Kept restored;
    restored.files.files = held.files.files;
    c.mend(restored);
    restored.Start();
    EXPECT_TRUE(restored.notes.empty()) << restored.notes[0];
    EXPECT_EQ(restored.State().Enemy.Hits, 3);
    EXPECT_EQ(restored.form.ListText(ListId::ComboBox2), "Cutter");
    EXPECT_TRUE(restored.tool.KeptBattleNotRestored().empty());

    held.Press("0");  // reset
    EXPECT_NE(held.files.files.at(kKept), kept);
    EXPECT_TRUE(held.tool.KeptBattleNotRestored().empty());
}

const std::string kCutterPortrait = PathIn(Harness::kWork, "images/cutter.png");

// While a kept battle is held, this run's battle is not kept: closing ends it into the history,
// and a reset hands the held battle's own record to the history too. Nothing is lost either way.
TEST(BattleKeeper, WhileABattleIsHeldEveryBattleStillReachesTheHistory) {
    constexpr const char* kBattles = "/data/battles.jsonl";
    const auto battles = [](const Kept& k) {
        const auto file = k.files.files.find(kBattles);
        return file == k.files.files.end() ? 0u : ReadBattleHistory(file->second).battles.size();
    };
    Kept before;
    before.tool.RecordBattlesIn(kBattles, nullptr);
    before.Start();
    before.ChooseEnemy("Cutter");
    before.Press("H0");  // ended, added
    before.files.failingAppends = 2;
    before.Wait(std::chrono::milliseconds(1000));
    before.Press("H0");  // ended, waits with the kept battle
    before.files.failingAppends = 0;
    before.Wait(std::chrono::milliseconds(1000));
    before.ChooseEnemy("Cutter");
    before.Press("HH");  // under way
    ASSERT_EQ(battles(before), 1u);

    for (const bool reset : {false, true}) {
        Kept held;
        held.files.files = before.files.files;
        held.now = before.now + std::chrono::seconds(reset ? 20 : 10);
        held.files.files.erase(kCutterPortrait);
        held.tool.RecordBattlesIn(kBattles, nullptr);
        held.Start();
        ASSERT_FALSE(held.tool.KeptBattleNotRestored().empty());
        held.Press("h");
        if (reset) {
            held.Press("0");
            // The battle of this run and both of the held file's.
            EXPECT_EQ(battles(held), 4u);
        } else {
            held.tool.FormClose();
            EXPECT_EQ(battles(held), 2u);  // this run's battle; the held one stays held
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BattleKeeper, HeldKept,
    testing::Values(HeldCase{"PortraitMissing",
                             [](Kept& k) { k.files.files.erase(kCutterPortrait); },
                             [](Kept& k) { k.files.files[kCutterPortrait] = "picture"; },
                             "cannot be chosen", true},
                    HeldCase{"AnotherVesselTable",
                             [](Kept& k) {
                                 auto fleet = test::StandardFleet();
                                 fleet[2].maxDamage = "41";
                                 k.files.files[Harness::kConfig] = test::ConfigText(fleet);
                             },
                             [](Kept& k) {
                                 k.files.files[Harness::kConfig] =
                                     test::ConfigText(test::StandardFleet());
                             },
                             "another vessel table", true},
                    HeldCase{"EnemyVesselGone",
                             [](Kept& k) {
                                 auto fleet = test::StandardFleet();
                                 fleet[1].name = "Cutter II";
                                 k.files.files[Harness::kConfig] = test::ConfigText(fleet);
                             },
                             [](Kept& k) {
                                 k.files.files[Harness::kConfig] =
                                     test::ConfigText(test::StandardFleet());
                             },
                             "another vessel table", true},
                    HeldCase{"Unreadable",
                             [](Kept& k) {
                                 k.files.beforeRead = [&k](const std::string& path) {
                                     k.files.failingReads = path == kKept ? 1 : 0;
                                 };
                             },
                             [](Kept&) {}, "cannot be read", true}),
    [](const testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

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
    // The data file is not written for an enemy hit: the keeper's line fails, then the whole
    // battle it writes next.
    h.files.failingAppends = 1;
    h.files.failingWrites = 1;
    h.Press("H");
    h.Press("H");
    EXPECT_EQ(h.notes.size(), 1u);
    h.Press("H");
    Kept after;
    after.StartAfter(h);
    EXPECT_EQ(after.State().Enemy.Hits, 3);
}

// The record a restart carries on with is the one the battle had.
void ExpectSameRecord(const Harness& a, const Harness& b) {
    ASSERT_EQ(a.tool.Recorder().UnderWay(), b.tool.Recorder().UnderWay());
    if (a.tool.Recorder().UnderWay()) {
        EXPECT_EQ(*a.tool.Recorder().Current(), *b.tool.Recorder().Current());
    }
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A long fight: every press adds one short line to the kept battle, and the file is written
// whole only when the journal has grown to its bound; a restart after any press restores it.
TEST(BattleKeeper, EachEventAppendsOneShortLineAndTheJournalIsFoldedPastItsBound) {
    Kept h;
    h.Start();
    h.ChooseEnemy("War Brig");
    const std::string presses = "hHrRxuUhhHHx5x";  // '5': the rumble board
    int wholeWrites = 0;
    for (int i = 0; i < 600; ++i) {
        const std::string before = h.files.files.at(kKept);
        h.files.operations.clear();
        const char press = presses[static_cast<std::size_t>(i) % presses.size()];
        press == '5' ? h.tool.Image5MouseUp() : h.Press(std::string(1, press));
        const std::string& after = h.files.files.at(kKept);
        if (std::count(h.files.operations.begin(), h.files.operations.end(),
                       "replace " + std::string(kKept)) > 0) {
            ++wholeWrites;
            EXPECT_GE(before.size(), 64u << 10) << i;  // only past the bound
        } else {
            ASSERT_EQ(after.compare(0, before.size(), before), 0) << i;
            EXPECT_LE(Lines(after), Lines(before) + 1) << i;  // none: the board shown already
            EXPECT_LT(after.size() - before.size(), 600u) << i;
        }
        if (i % 97 == 0 || i == 599) {
            Kept restarted;
            restarted.StartAfter(h);
            EXPECT_TRUE(restarted.notes.empty());
            ExpectSameBattle(h, restarted);
            ExpectSameRecord(h, restarted);
        }
    }
    EXPECT_GE(wholeWrites, 1);
}

// A tick, a poll and a repaint that change nothing write nothing.
TEST(BattleKeeper, NothingChangedNothingWritten) {
    Kept h;
    h.Start();
    h.Press("hHU");
    h.files.operations.clear();
    h.tool.Timer1Timer();
    h.tool.Label4DblClick();
    h.Press("UUU");          // nothing left to undo
    h.tool.Image4MouseUp();  // the board shown already
    for (const std::string& op : h.files.operations) {
        EXPECT_EQ(op.find(kKept), std::string::npos) << op;
    }
}

// A start rewrites the kept battle whole, folding its journal, unless the file holds those very
// bytes already; either way the events after it are kept on top of what the file holds.
TEST(BattleKeeper, AStartWritesTheKeptBattleOnlyWhenItsBytesWouldChange) {
    struct Case {
        std::string presses;  // before the first restart
        bool written;         // by the second start
    };
    for (const Case& c : {Case{"", false}, Case{"hH", true}, Case{"hHu", true}}) {
        Kept first;
        first.Start();
        first.Press(c.presses);
        Kept second;
        second.files.files = first.files.files;
        second.files.operations.clear();
        second.Start();
        const bool replaced =
            std::count(second.files.operations.begin(), second.files.operations.end(),
                       "replace " + std::string(kKept)) > 0;
        EXPECT_EQ(replaced, c.written) << c.presses;
        ExpectSameBattle(first, second);

        second.Press("hHrx");
        Kept third;
        third.StartAfter(second);
        EXPECT_TRUE(third.notes.empty()) << c.presses;
        ExpectSameBattle(second, third);
        ExpectSameRecord(second, third);
    }
}

struct Interruption {
    std::string name;
    std::function<void(std::string& kept)> cut;  // what a kill or a fault left of the file
    std::string note;                            // empty: none
};

class Interrupted : public testing::TestWithParam<Interruption> {};

// Whatever a kill leaves, a restart restores every event whose line was whole, in order, and
// nothing of the rest.
TEST_P(Interrupted, RestoresEveryWholeLineBeforeIt) {
    Kept h;
    h.Start();
    h.Press("hHxhH");
    Kept expected;  // the same battle without the last event
    expected.files.files = h.files.files;
    h.Press("R");  // kept only in the kept battle
    Kept after;
    after.files.files = h.files.files;
    GetParam().cut(after.files.files.at(kKept));
    expected.Start();
    after.Start();
    ASSERT_EQ(after.notes.size(), GetParam().note.empty() ? 0u : 1u);
    if (!GetParam().note.empty()) {
        EXPECT_NE(after.notes[0].find(GetParam().note), std::string::npos) << after.notes[0];
    }
    ExpectSameBattle(after, expected);
    EXPECT_EQ(after.State().Enemy.Log, expected.State().Enemy.Log);
}

INSTANTIATE_TEST_SUITE_P(
    BattleKeeper, Interrupted,
    testing::Values(
        Interruption{"LastLineCutShort", [](std::string& kept) { kept.resize(kept.size() - 20); },
                     "was cut short"},
        Interruption{"LastLineWithoutItsLineBreak", [](std::string& kept) { kept.pop_back(); },
                     "was cut short"},
        Interruption{"LastLineDamaged", [](std::string& kept) { kept[kept.size() - 30] ^= 1; },
                     "is damaged"},
        Interruption{"LastLineNeverWritten",
                     [](std::string& kept) { kept.resize(kept.rfind('\n', kept.size() - 2) + 1); },
                     ""}),
    [](const testing::TestParamInfo<Interruption>& info) { return info.param.name; });

// A kill can fall at any byte of an append: every part of the last line that was written
// restores the battle as it stood before that line, and nothing is set aside.
TEST(BattleKeeper, AKillAtAnyByteOfAnAppendRestoresTheBattleBeforeIt) {
    Kept h;
    h.Start();
    h.Press("hHxhH");
    Kept expected;
    expected.files.files = h.files.files;
    const std::string before = h.files.files.at(kKept);
    h.Press("R");  // kept only in the kept battle
    const std::string after = h.files.files.at(kKept);
    ASSERT_TRUE(after.starts_with(before));
    ASSERT_GT(after.size(), before.size() + 50);
    expected.Start();
    for (std::size_t cut = before.size(); cut < after.size(); ++cut) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        Kept k;
        k.files.files = h.files.files;
        k.files.files[kKept] = after.substr(0, cut);
        k.Start();
        ExpectSameBattle(k, expected);
        EXPECT_EQ(k.State().Enemy.Log, expected.State().Enemy.Log);
        EXPECT_FALSE(k.files.files.contains(std::string(kKept) + ".damaged"));
        if (testing::Test::HasFailure()) {
            break;  // one cut that fails tells it
        }
    }
}

// The whole file is written through a temporary file: a kill while the journal is folded in
// leaves the journal as it was, which restores every event before the one being written.
TEST(BattleKeeper, AFoldThatFailsLeavesTheJournalWhole) {
    Kept h;
    h.Start();
    while (h.files.files.at(kKept).size() < (64u << 10) - 600) {
        h.Press("hH");
    }
    const auto whole = [&h] {
        return std::count(h.files.operations.begin(), h.files.operations.end(),
                          "replace " + std::string(kKept));
    };
    Kept before;  // the battle as its journal holds it
    for (h.files.operations.clear(); whole() == 0;) {
        before.files.files = h.files.files;
        h.files.failingWrites = 1;  // the fold's replacement, the data file's save being done
        h.Press("H");
    }
    Kept after;
    after.files.files = h.files.files;
    EXPECT_EQ(after.files.files.at(kKept), before.files.files.at(kKept));
    before.Start();
    after.Start();
    EXPECT_TRUE(after.notes.empty());
    ExpectSameBattle(after, before);
    ExpectSameRecord(after, before);
    // The tally goes on and keeps the whole battle at its next event.
    h.files.failingWrites = 0;
    h.Press("h");
    Kept later;
    later.StartAfter(h);
    ExpectSameBattle(later, h);
    ExpectSameRecord(later, h);
}

// A battle kept by the version before the journal comes back as it was.
TEST(BattleKeeper, ABattleKeptWithoutAJournalStillRestores) {
    Kept h;
    h.Start();
    h.Press("hHHxrR");
    h.tool.Image5MouseUp();
    SavedBattle saved = SavedBattle::Of(h.State(), "");
    std::string why;
    saved.TableKey = SavedBattle::Decode(h.files.files.at(kKept), why)->TableKey;
    saved.Recorded = h.tool.Recorder().Carried();
    std::string text = saved.Encode();
    text.erase(text.find("snapshot-sum "));
    text.replace(0, text.find('\n'), "brinecount-battle 1");
    Kept after;
    after.files.files = h.files.files;
    after.files.files[kKept] = text;
    after.Start();
    EXPECT_TRUE(after.notes.empty());
    ExpectSameBattle(h, after);
    ExpectSameRecord(h, after);
}

}  // namespace
}  // namespace brine
