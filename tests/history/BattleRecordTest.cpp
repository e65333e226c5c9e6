/*
 * Writes battles out as one line of text with EncodeBattle, reads them back with DecodeBattle and
 * compares the two records. Most tests start from the one sample record and change either the
 * record before encoding or the text before decoding. Decoding reports through three channels that
 * are checked together: the optional battle, a reason when it is refused, and a flag for members
 * it passed over. The reached-only reading and the percent figures are tested on the same sample.
 */
#include "history/BattleRecord.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

// The values are picked to be hard to carry through text: a name with quotes and non-ASCII
// letters, thirds and sevenths that no finite decimal holds exactly, and 1e-4000, which is below
// the range of double. The line cases search for pieces of this record's text, so changing a value
// here can break them.
BattleRecord Sample() {
    BattleRecord b;
    b.folderKey = "0123456789abcdef";
    b.startMs = 1765983600000;
    b.endMs = 1765983725500;
    b.own = {"Fr\xc3\xa9gate \"<b>\"", 50, 4, Divide(1, 3) * 7, 3, 1, 0};
    b.enemy = {"Sloop", 20, 2, 0.05L * 20, 1, 0, 0};
    b.counts[static_cast<std::size_t>(EventKind::OwnHit)] = 3;
    b.report = "/vessel < Us > 2.3 : 0.5 < Them >";
    b.events = {{1765983600000, EventKind::OwnHit, Divide(1, 3), 0},
                {1765983610000, EventKind::Outside, 1e-4000L, -0.0L},
                {1765983725500, EventKind::UndoEnemy, 0.05L, 1.0L / 7}};
    b.eventsLeftOut = 2;
    return b;
}

TEST(BattleRecord, EveryFigureReadsBackToItsLastBit) {
    const BattleRecord b = Sample();
    const std::string line = EncodeBattle(b);
    // A history file holds one battle a line, so a break inside the text would split the battle in
    // two.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    std::string why;
    // Starts as true so that the last check proves DecodeBattle clears the flag itself.
    bool unknown = true;
    const auto back = DecodeBattle(line, why, unknown);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, b);
    EXPECT_FALSE(unknown);
}

struct LineCase {
    std::string name;
    std::string from;  // replaced in a good line...
    std::string to;    // ...by this
    // Whether a battle comes back; the test also demands a reason exactly when none does.
    bool read;
    bool unknown;
};

class RecordLines : public testing::TestWithParam<LineCase> {};

TEST_P(RecordLines, AreReadOrRefusedWithAReason) {
    const LineCase& c = GetParam();
    std::string line = EncodeBattle(Sample());
    // Changes the first match only. If the piece is not in the line, find gives npos and replace
    // throws, so a case gone stale fails instead of testing an unchanged line.
    line.replace(line.find(c.from), c.from.size(), c.to);
    std::string why;
    bool unknown = false;
    EXPECT_EQ(DecodeBattle(line, why, unknown).has_value(), c.read) << why;
    EXPECT_EQ(unknown, c.unknown);
    EXPECT_EQ(why.empty(), c.read);
}

// An added member or count is passed over and flagged, and so is a second "end"; a missing vessel
// or an unknown event kind refuses the whole battle. The maximum has to be whole: -2147483648 is
// still read, 4294967296 is not.
INSTANTIATE_TEST_SUITE_P(
    Changes, RecordLines,
    testing::Values(
        LineCase{"LaterFormat", "\"format\":1", "\"format\":2", false, false},
        LineCase{"UnknownMember", "\"report\":", "\"mood\":\"grim\",\"report\":", true, true},
        LineCase{"UnknownKindCount", "\"outside\":0", "\"outside\":0,\"storm\":4", true, true},
        LineCase{"EventOfAnUnknownKind", "\"own-hit\",", "\"storm\",", false, false},
        LineCase{"DamageNotANumber", "\"max\":50", "\"max\":\"fifty\"", false, false},
        LineCase{"MissingVessel", "\"vessel\":\"Sloop\",", "", false, false},
        LineCase{"CutShort", "\"eventsLeftOut\":2}", "\"events", false, false},
        // Written by hand or by another program: read all the same.
        LineCase{"EventWithBlanks", "[1765983600000,\"own-hit\",",
                 "[ 1765983600000 , \"own-hit\" ,", true, false},
        LineCase{"KindWithAnEscape", "\"own-hit\",", "\"own\\u002dhit\",", true, false},
        LineCase{"DamageWithAnExponent", ",\"max\":50,", ",\"max\":5e1,", true, false},
        LineCase{"MemberTwice", "\"report\":", "\"end\":0,\"report\":", true, true},
        // Well-formed, but no figure the tally could have held: the arithmetic of the readouts
        // and the percents would fail on them.
        LineCase{"DamageTooLarge", "\"damage\":1,", "\"damage\":1e30,", false, false},
        LineCase{"DamageBeyondDouble", "\"damage\":1,", "\"damage\":1e4000,", false, false},
        LineCase{"MaxNotWhole", ",\"max\":50,", ",\"max\":0.5,", false, false},
        LineCase{"MaxTheLeastConfigHolds", ",\"max\":50,", ",\"max\":-2147483648,", true, false},
        LineCase{"MaxTooLarge", ",\"max\":50,", ",\"max\":4294967296,", false, false},
        LineCase{"NegativeCount", "\"outside\":0", "\"outside\":-1", false, false},
        LineCase{"NegativeTime", "\"start\":1765983600000", "\"start\":-5", false, false},
        LineCase{"EventDamageTooLarge", "[1765983600000,\"own-hit\",",
                 "[1765983600000,\"own-hit\",1e20,0],[1765983600000,\"own-hit\",", false, false}),
    [](const auto& info) { return info.param.name; });

// What the totals need of an older battle, read without its events: each ship's furthest
// damage, to its last bit; a line written before it said so still gives its events.
TEST(BattleRecord, ReadForItsReachItKeepsWhatEachShipReachedAndPassesTheEvents) {
    BattleRecord b = Sample();
    b.own.max = 20;
    // The own damage of 40/3 is the furthest of all events, while the enemy's -1 must not lower
    // what that ship reached before.
    b.events.push_back({1765983700000, EventKind::OwnHit, Divide(40, 3), -1});
    const std::string line = EncodeBattle(b);
    std::string why;
    bool unknown = true;
    const auto back = DecodeBattle(line, why, unknown, EventReading::ReachedOnly);
    ASSERT_TRUE(back) << why;
    EXPECT_FALSE(unknown);
    EXPECT_TRUE(back->events.empty());
    // The enemy's 1 comes from its final damage, 0.05 times 20, because its events go no higher
    // than 1/7. The reach therefore takes in the closing figure as well as the events.
    EXPECT_EQ(back->reached, (std::array<Extended, 2>{Divide(40, 3), 1.0L}));
    EXPECT_EQ(back->HighestPercent(true), b.HighestPercent(true));
    EXPECT_EQ(back->HighestPercent(false), b.HighestPercent(false));
    // Dropping the reach and putting the events back must give the full record, which shows that
    // nothing else was lost.
    BattleRecord rest = *back;
    rest.reached.reset();
    rest.events = b.events;
    EXPECT_EQ(rest, b);

    std::string before = line;
    // Cuts from the reach up to the events, so it needs the reach written directly before them.
    // The closing quote in the second search keeps it from matching "eventsLeftOut".
    const std::size_t at = before.find(",\"reached\":");
    before.erase(at, before.find(",\"events\"") - at);
    const auto old = DecodeBattle(before, why, unknown, EventReading::ReachedOnly);
    ASSERT_TRUE(old) << why;
    EXPECT_EQ(*old, b);

    BattleRecord far = b;
    // A reach already set in the record is written as it stands, so the range check on reading has
    // to catch it.
    far.reached = std::array<Extended, 2>{1e300L, 0};
    EXPECT_FALSE(DecodeBattle(EncodeBattle(far), why, unknown, EventReading::ReachedOnly));
    EXPECT_EQ(why, "out of range (a damage reached)");
}

// A line of another program's may hold any number of events: the reader keeps the most a
// battle records and passes over the rest, with no room taken for them.
TEST(BattleRecord, KeepsNoMoreEventsThanABattleRecords) {
    BattleRecord b = Sample();
    b.events.assign(kMostEvents + 5, b.events[0]);
    std::string why;
    bool unknown = false;
    const auto back = DecodeBattle(EncodeBattle(b), why, unknown);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->events.size(), kMostEvents);
    // The size alone would not show room set aside for the events passed over; the capacity does.
    EXPECT_LE(back->events.capacity(), kMostEvents);
}

TEST(BattleRecord, TellsHowFarEachShipCame) {
    BattleRecord b = Sample();
    b.own.max = 20;
    b.events.push_back({1765983700000, EventKind::OwnHit, 13, 0});
    // 13 of 20 is 65 percent, taken from the added event and not from the lower final damage.
    EXPECT_EQ(b.HighestPercent(true), 65);
    EXPECT_EQ(b.own.Balls(), Divide(b.own.damage, 4));
    // The list now holds four events, but the number comes from the counts, where only the 3 own
    // hits are set.
    EXPECT_EQ(b.EventCount(), 3);
}

}  // namespace
}  // namespace brine
