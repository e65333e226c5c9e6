/*
 * Writes battle changes as journal lines and reads them back over a copy of the earlier battle. A
 * line holds differences only, so the reader must start from the same state the writer compared
 * against, and step numbers must follow on from 1. The first two groups of tests check that the
 * battle read equals the battle written and that lines stay short. The last puts a bad line after
 * a good one and checks that reading stops there with the good change kept.
 */
#include "battle/KeptJournal.h"

#include <gtest/gtest.h>

#include "io/Fingerprint.h"

namespace brine {
namespace {

SavedBattle Battle(std::string ownLog, std::string enemyLog) {
    SavedBattle b;
    b.TableKey = "0123456789abcdef";
    b.EnemyVesselName = "War Brig";
    b.Home.Log = std::move(ownLog);
    b.Enemy.Log = std::move(enemyLog);
    return b;
}

// One third has no exact binary form, so these damages come back equal only if the journal loses
// no bits. The own name holds a two-byte UTF-8 letter to test text outside ASCII.
RecordChange ARam() {
    RecordChange change;
    change.events = {{1765983600123, EventKind::Outside, 7, Divide(1, 3)},
                     {1765983600456, EventKind::Ram, 9, Divide(1, 3) + 2}};
    change.own = {"Br\xc3\xa9sil", 40, 3, 9, 2, 1, 1};
    change.enemy = {"Sloop", 20, 2, Divide(1, 3) + 2, 0, 0, 1};
    return change;
}

// One line carries the figures that changed, each log as its changed part, and what the record
// took, to the last bit.
TEST(KeptJournal, ALineReadsBackAsTheChangeItWrote) {
    const SavedBattle before = Battle(":HMHT::HMRK:", ":ENHT:");
    SavedBattle after = before;
    after.Home.Log += ":RM01:";
    after.Enemy.Log += ":RM01:";
    after.EnemyDamage = Divide(1, 3) + 2;
    after.RamSerial = 1;
    after.SwordFightMode = false;
    // The braces replace the whole ship record, so the log just extended has to be passed in again
    // or it would be lost.
    after.Home = {after.Home.Log, 1, 1, 1, 12, 0};
    after.Enemy = {after.Enemy.Log, 1, 0, 1, 0, 3};
    RecordChange change = ARam();
    // Spaces, colons and angle brackets must survive in a line whose fields are themselves parted
    // by spaces.
    change.report = "/vessel < Us > 4.5 : 1.3 < Them >";

    const std::string line = EncodeJournalLine(1, &before, after, change, 2);
    // The first newline found is the last character, so the whole change is one line.
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    EXPECT_LT(line.size(), 800u);
    // Reading applies the changes in place, so this copy has to begin as the battle before the
    // change.
    SavedBattle read = before;
    const JournalRead journal = ReadJournal(line, read, 2);
    ASSERT_EQ(journal.lines, 1) << journal.stoppedBecause;
    EXPECT_EQ(read, after);
    EXPECT_EQ(journal.records[0].change, change);
    EXPECT_EQ(journal.records[0].added, 2);
}

struct LogCase {
    std::string name;
    std::string before;
    std::string after;
};

class LogChanges : public testing::TestWithParam<LogCase> {};

TEST_P(LogChanges, WriteOnlyWhatChanged) {
    // Both ships get the same logs, so each case tests the own and the enemy log field together.
    const SavedBattle before = Battle(GetParam().before, GetParam().before);
    const SavedBattle after = Battle(GetParam().after, GetParam().after);
    const std::string line = EncodeJournalLine(1, &before, after, {}, 0);
    SavedBattle read = before;
    ASSERT_EQ(ReadJournal(line, read, 0).lines, 1);
    EXPECT_EQ(read, after);
    // A token more or less costs the same however long the log is.
    EXPECT_LT(line.size(), 250u);
}

// 2000 tokens of six characters make 12000, far above the size limit on a line, so writing the log
// out whole would fail the test.
const std::string kLong = [] {
    std::string log;
    for (int i = 0; i < 2000; ++i) {
        log += i % 3 ? ":HMHT:" : ":HMRK:";
    }
    return log;
}();

// The middle case removes one ram with five tokens after it, so neither a plain append nor a cut
// at the end describes it. The case of equal lengths fails if logs are compared by length alone.
INSTANTIATE_TEST_SUITE_P(
    KeptJournal, LogChanges,
    testing::Values(LogCase{"Appended", kLong, kLong + ":HMHT:"},
                    LogCase{"LastTakenOff", kLong + ":HMHT:", kLong},
                    LogCase{"RamTakenFromTheMiddle", kLong + ":RM07:" + kLong.substr(0, 30),
                            kLong + kLong.substr(0, 30)},
                    LogCase{"SameLengthOtherToken", ":HMHT::HMHT:", ":HMHT::HMRK:"},
                    LogCase{"Emptied", ":HMHT:", ""}, LogCase{"FromNothing", "", ":HMHT:"}),
    [](const testing::TestParamInfo<LogCase>& info) { return info.param.name; });

// A line as the journal writes it, from its fields.
std::string Signed(const std::string& text) {
    // The sum covers the text before " sum=" and leaves out the newline. Signing a bad line gets
    // it past the checksum, so that a later check has to refuse it.
    return text + " sum=" + Fingerprint(text) + "\n";
}

// The seven figures a line holds when any changed, with this enemy damage and own counters.
std::string Figures(const std::string& enemyDamage, const std::string& ownCounters) {
    return "ev= ed=" + enemyDamage + " rs=0 fm=sword oc=" + ownCounters + " ec=0,0,0 gc=0,0,0,0";
}

// Both ships of an event's line, the own one with this maximum.
std::string Ships(const std::string& ownMax) {
    return "os=," + ownMax + ",2,0,0,0,0 es=,20,2,0,0,0,0";
}

struct BadLine {
    std::string name;
    std::string journal;  // after one good line
    std::string reason;
    // True just for a last line that breaks off before its end; a complete line that is refused
    // leaves it false.
    bool cutShort = false;
};

class BadLines : public testing::TestWithParam<BadLine> {};

// The battle read must equal the good line's result exactly, so a refused line may not leave part
// of its change behind.
TEST_P(BadLines, StopTheReadingThereAndKeepWhatCameBefore) {
    const SavedBattle before = Battle(":HMHT:", "");
    SavedBattle after = before;
    after.Home.Log += ":HMRK:";
    after.Home.Rocks = 1;
    const std::string good = EncodeJournalLine(1, &before, after, {}, 0);
    SavedBattle read = before;
    // One ended battle waits for the history.
    const JournalRead journal = ReadJournal(good + GetParam().journal, read, 1);
    EXPECT_EQ(journal.lines, 1);
    EXPECT_EQ(read, after);
    EXPECT_EQ(journal.cutShort, GetParam().cutShort);
    EXPECT_NE(journal.stoppedBecause.find(GetParam().reason), std::string::npos)
        << journal.stoppedBecause;
}

// The changed byte turns the field name into "ad2", yet the reason is the checksum, which
// therefore takes precedence over field errors. The log case claims 99 characters where the log
// holds 12 by then. Adding 2 is out of range because one ended battle waits.
INSTANTIATE_TEST_SUITE_P(
    KeptJournal, BadLines,
    testing::Values(
        BadLine{"CutShort", "step 2 ol=12,0,3a484d48", "change 2 was cut short", true},
        BadLine{"ByteChanged", Signed("step 2 add=1").replace(9, 1, "2"), "checksum"},
        BadLine{"NumberRepeated", Signed("step 1 add=1"), "not the change that comes next"},
        BadLine{"UnknownField", Signed("step 2 zz=1"), "malformed"},
        BadLine{"LogShorterThanSaid", Signed("step 2 ol=99,0,"), "malformed"},
        BadLine{"FiguresInPart", Signed("step 2 rs=1 fm=sword"), "missing"},
        BadLine{"EventWithoutShips", Signed("step 2 e=own-hit,1,2,0"), "missing"},
        // Well-formed, but beyond what a battle reaches.
        BadLine{"EnemyDamageHuge", Signed("step 2 " + Figures("1e4000", "0,1,0")), "out of range"},
        BadLine{"EnemyDamageNotFinite", Signed("step 2 " + Figures("inf", "0,1,0")),
                "out of range"},
        BadLine{"CounterNegative", Signed("step 2 " + Figures("0", "0,-1,0")), "out of range"},
        BadLine{"CounterHuge", Signed("step 2 " + Figures("0", "0,2147483647,0")), "out of range"},
        BadLine{"AddsMoreThanWait", Signed("step 2 add=2"), "out of range"},
        BadLine{"AddsAbsurdly", Signed("step 2 add=2147483647"), "out of range"},
        BadLine{"EventTimeNegative", Signed("step 2 e=own-hit,-5,2,0 " + Ships("0")),
                "out of range"},
        BadLine{"EventDamageHuge", Signed("step 2 e=own-hit,5,1e30,0 " + Ships("0")),
                "out of range"},
        BadLine{"ShipMaxNotWhole", Signed("step 2 e=own-hit,5,2,0 " + Ships("0.5")),
                "out of range"}),
    [](const testing::TestParamInfo<BadLine>& info) { return info.param.name; });

}  // namespace
}  // namespace brine
