#include "history/BattleHistory.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

std::string Line(std::int64_t start, const std::string& vessel) {
    BattleRecord b;
    b.startMs = start;
    b.endMs = start + 1000;
    b.own.vessel = vessel;
    b.events = {{start, EventKind::EnemyHit, 0, 2}};
    // The count is set by hand to agree with the single event above.
    b.counts[static_cast<std::size_t>(EventKind::EnemyHit)] = 1;
    return EncodeBattle(b);
}

struct FileCase {
    std::string name;
    std::string text;
    std::vector<std::string> vessels;  // of the battles read, in order
    std::vector<std::string> notes;
};

class HistoryFiles : public testing::TestWithParam<FileCase> {};

TEST_P(HistoryFiles, GiveEveryWholeBattleAndANoteForTheRest) {
    const FileCase& c = GetParam();
    const BattleHistory history = ReadBattleHistory(c.text);
    std::vector<std::string> vessels;
    for (const BattleRecord& b : history.battles) {
        vessels.push_back(b.own.vessel);
    }
    EXPECT_EQ(vessels, c.vessels);
    EXPECT_EQ(history.notes, c.notes);
}

const std::string a = Line(1000, "A");
const std::string b = Line(2000, "B");
const std::string c = Line(3000, "C");
INSTANTIATE_TEST_SUITE_P(
    Files, HistoryFiles,
    testing::Values(
        FileCase{"Empty", "", {}, {}}, FileCase{"Whole", a + "\n" + b + "\n", {"A", "B"}, {}},
        FileCase{"CutShortLastLine",
                 a + "\n" + b + "\n" + c.substr(0, c.size() / 2),
                 {"A", "B"},
                 {"line 3 is a battle cut short and was skipped"}},
        FileCase{"LineAfterACutShortOne",
                 a + "\n" + b.substr(0, 40) + "\n" + c + "\n",
                 {"A", "C"},
                 {"line 2 is damaged (a string not closed) and was skipped"}},
        FileCase{"DamagedAndLater",
                 "garbage\n" + a + "\n" + std::string(a).replace(10, 1, "9") + "\n",
                 {"A"},
                 {"line 1 is damaged (not a value) and was skipped",
                  "line 3 is of a format this version does not know (9) and was skipped"}},
        FileCase{"ABattleTwice", a + "\n" + b + "\n" + b + "\n" + c + "\n", {"A", "B", "C"}, {}},
        FileCase{"TwoBattlesOfOneStart",
                 a + "\n" + std::string(a).replace(a.find("\"A\""), 3, "\"Z\"") + "\n",
                 {"A", "Z"},
                 {}},
        FileCase{"CrLfAndBlankLines", "\r\n" + a + "\r\n\r\n", {"A"}, {}},
        FileCase{"LastLineWithoutItsBreak", a + "\n\n" + b, {"A", "B"}, {}},
        FileCase{"CutShortAfterABlankLine",
                 a + "\n\n" + c.substr(0, 30),
                 {"A"},
                 {"line 3 is a battle cut short and was skipped"}},
        FileCase{"FigureOutOfRange",
                 a + "\n" +
                     std::string(b).replace(b.find("\"damage\":0,"), 11, "\"damage\":1e30,") +
                     "\n" + c + "\n",
                 {"A", "C"},
                 {"line 2 is out of range (a ship's figure) and was skipped"}},
        FileCase{"BracketsAfterTheEvents",
                 a + "\n" +
                     std::string(b).insert(b.find("]],") + 1, ",[" + std::string(4096, '[')) + "\n",
                 {"A"},
                 {"line 2 is damaged (nested too deep) and was skipped"}},
        FileCase{"UnknownFields",
                 std::string(a).insert(1, "\"tide\":1,") + "\n",
                 {"A"},
                 {"some battles hold fields this version does not know; they were passed over"}}),
    [](const auto& info) { return info.param.name; });

// Only the newest whole battles keep their events, whatever lines between them are damaged.
TEST(BattleHistory, TheNewestWholeBattlesKeepTheirEvents) {
    // The 2 counts whole battles from the end, so b and c keep their events and the garbage line
    // does not use up a place.
    const BattleHistory history = ReadBattleHistory(a + "\n" + b + "\n" + c + "\ngarbage\n", 2);
    ASSERT_EQ(history.battles.size(), 3u);
    EXPECT_TRUE(history.battles[0].events.empty());
    // What each ship reached is kept in place of the dropped events.
    EXPECT_TRUE(history.battles[0].reached);
    EXPECT_EQ(history.battles[1].events.size(), 1u);
    EXPECT_EQ(history.battles[2].events.size(), 1u);
    // Both lines hold the same damage, so the figure taken from reached must equal the one taken
    // with events at hand.
    EXPECT_EQ(history.battles[0].HighestPercent(false), history.battles[2].HighestPercent(false));
    EXPECT_EQ(history.notes,
              std::vector<std::string>{"line 4 is damaged (not a value) and was skipped"});
}

// However many lines are damaged, the notes are the first 20 and one line that counts the
// rest, so what the reader holds does not grow with them.
TEST(BattleHistory, NotesTheFirstTwentyDamagedLinesAndCountsTheRest) {
    std::string text = a + "\n";
    for (int i = 0; i < 5000; ++i) {
        text += "x\n";
    }
    text += b + "\n";
    const BattleHistory history = ReadBattleHistory(text);
    ASSERT_EQ(history.battles.size(), 2u);
    ASSERT_EQ(history.notes.size(), kNotedLines + 1);
    EXPECT_EQ(history.notes.front(), "line 2 is damaged (not a value) and was skipped");
    EXPECT_EQ(history.notes[kNotedLines - 1], "line 21 is damaged (not a value) and was skipped");
    EXPECT_EQ(history.notes.back(), "and 4980 more damaged lines");

    const BattleHistory few = ReadBattleHistory(a + "\nx\n");
    EXPECT_EQ(few.notes.size(), 1u) << "no count when every damaged line is noted";
}

// The file is searched a 16 KiB block at a time from its end. With line breaks on the first
// and on the last bytes of the blocks, every battle is read whole: a search that passes over a
// byte at either end of a block runs two battles together. A tail after the battles of 0, 1, 2
// or 16383 bytes moves the blocks' edges over each place a break can stand.
TEST(BattleHistory, ReadsEveryLineWithBreaksOnTheBlocksEdges) {
    constexpr std::size_t kBlock = 16 << 10;
    std::string padded = Line(999999, "T");
    padded.resize(kBlock - 2, ' ');  // blanks after a battle are no part of it
    const struct {
        std::string tail;
        bool battle;
    } tails[] = {{"", false}, {"\n", false}, {" \n", false}, {padded + "\n", true}};
    for (const auto& t : tails) {
        SCOPED_TRACE(t.tail.size());
        std::string text;
        std::vector<std::string> vessels;
        for (int i = 0; i < 40; ++i) {
            vessels.push_back("V" + std::to_string(i));
            std::string line = Line(1000 * (i + 1), vessels.back());
            line.resize(kBlock - 1, ' ');
            text += line + "\n";
        }
        text += t.tail;
        if (t.battle) {
            vessels.push_back("T");
        }
        const BattleHistory history = ReadBattleHistory(text);
        std::vector<std::string> read;
        for (const BattleRecord& battle : history.battles) {
            read.push_back(battle.own.vessel);
        }
        EXPECT_EQ(read, vessels);
        EXPECT_TRUE(history.notes.empty());
    }
}

}  // namespace
}  // namespace brine
