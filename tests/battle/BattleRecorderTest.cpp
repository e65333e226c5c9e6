/*
 * Checks how key presses on a faked tally become battle records in a history file. Each test
 * builds a harness with the recorder attached, starts it, presses keys on a clock it moves itself,
 * and then reads the history back through the same parser the program offers, or looks at the
 * battle still under way. Where the battle is also kept, a second harness given the first one's
 * files plays the restarted tool.
 */
#include "battle/BattleRecorder.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "history/BattleHistory.h"

namespace brine {
namespace {

using std::chrono::milliseconds;
using test::Harness;

constexpr const char* kBattles = "/data/battles.jsonl";
constexpr const char* kKept = "/state/battle";

struct Recorded : Harness {
    std::vector<std::string> notes;

    // Both sinks are attached before a test calls Start(), because the start is what restores a
    // kept battle. They share one list of notes, so a test that counts notes counts the recorder's
    // and the keeper's together.
    explicit Recorded(bool keep = false) {
        tool.RecordBattlesIn(kBattles, [this](const std::string& note) { notes.push_back(note); });
        if (keep) {
            tool.KeepBattleIn(kKept, [this](const std::string& note) { notes.push_back(note); });
        }
    }
    // Parses the file afresh on each call. A missing file counts as no battles, so a test may ask
    // before the first one has been written.
    std::vector<BattleRecord> Battles() {
        const auto file = files.files.find(kBattles);
        return file == files.files.end() ? std::vector<BattleRecord>{}
                                         : ReadBattleHistory(file->second).battles;
    }
    // A press after some time has passed.
    void PressLater(const std::string& presses) {
        // The wait comes before the press, so the first press already lies one second after the
        // moment of the call.
        for (const char press : presses) {
            Wait(milliseconds(1000));
            Press(std::string(1, press));
        }
    }
};

std::vector<EventKind> Kinds(const BattleRecord& b) {
    std::vector<EventKind> kinds;
    for (const RecordedEvent& e : b.events) {
        kinds.push_back(e.kind);
    }
    return kinds;
}

using K = EventKind;

TEST(BattleRecorder, ABattleRunsFromItsFirstEventToReset) {
    Recorded h;
    h.Start();  // the start-up's own choices and take-overs are no events
    EXPECT_FALSE(h.tool.Recorder().UnderWay());
    const auto began = h.now;
    h.PressLater("hHxuU");
    h.tool.Image6MouseUp();  // the score report
    h.PressLater("0");
    const std::vector<BattleRecord> battles = h.Battles();
    ASSERT_EQ(battles.size(), 1u);
    const BattleRecord& b = battles[0];
    // Neither the score report nor the reset that ends the battle is listed as an event.
    EXPECT_EQ(Kinds(b), (std::vector<K>{K::OwnHit, K::EnemyHit, K::Ram, K::UndoOwn, K::UndoEnemy}));
    EXPECT_EQ(b.startMs, std::chrono::duration_cast<milliseconds>(
                             (began + milliseconds(1000)).time_since_epoch())
                             .count());
    // The five presses fall at 1 to 5 s and the reset at 6 s. The battle starts with its first
    // event, so it lasts 6 - 1 = 5 s.
    EXPECT_EQ(b.endMs - b.startMs, 5000);
    EXPECT_EQ(b.events[2].ownDamage, 3);  // hit 2 + ram 1
    EXPECT_EQ(b.events[2].enemyDamage, 3);
    EXPECT_EQ(b.events[3].ownDamage, 2);  // the ram undone
    EXPECT_EQ(b.own.damage, 2);           // as it stood before the reset
    EXPECT_EQ(b.Count(K::OwnHit), 1);
    EXPECT_EQ(b.own.vessel, "Sloop");
    EXPECT_EQ(b.report, "/vessel < Us > 1.0 : 0.0 < Them >");
    EXPECT_FALSE(h.tool.Recorder().UnderWay());
    h.PressLater("0");  // a battle without an event is not recorded
    EXPECT_EQ(h.Battles().size(), 1u);
}

TEST(BattleRecorder, AnUndoOfNothingIsNoEvent) {
    Recorded h;
    h.Start();
    h.PressLater("uU");
    EXPECT_FALSE(h.tool.Recorder().UnderWay());
}

TEST(BattleRecorder, ADamageTakenOverFromTheDataFileIsAnOutsideEvent) {
    Recorded h;
    h.Start();
    h.PressLater("H");
    // The file holds damage in millionths: 7000000 is taken over as 7, and the own hit of 2 that
    // follows makes 9.
    h.SetDataValue("==HomeDmg==", "7000000");
    h.PressLater("h");                               // its poll takes the 7 over first
    h.SetDataValue("==HDRepair==", ":HMHT::HMHT:");  // the log alone: no change of damage
    h.tool.Timer1Timer();
    ASSERT_TRUE(h.tool.Recorder().UnderWay());
    const BattleRecord& b = *h.tool.Recorder().Current();
    EXPECT_EQ(Kinds(b), (std::vector<K>{K::EnemyHit, K::Outside, K::OwnHit}));
    EXPECT_EQ(b.events[1].ownDamage, 7);
    EXPECT_EQ(b.events[2].ownDamage, 9);
}

TEST(BattleRecorder, AKeptBattleGoesOnAfterARestartWithItsEvents) {
    Recorded before(true);
    before.Start();
    before.PressLater("hH");
    Recorded after(true);
    after.files.files = before.files.files;
    // The clock carries on too, so events after the restart are not timed before those already
    // kept.
    after.now = before.now;
    after.Start();
    after.PressLater("H");
    after.tool.FormClose();  // kept: the battle goes on
    EXPECT_TRUE(after.Battles().empty());
    after.PressLater("0");
    const std::vector<BattleRecord> battles = after.Battles();
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(Kinds(battles[0]), (std::vector<K>{K::OwnHit, K::EnemyHit, K::EnemyHit}));
}

TEST(BattleRecorder, ClosingWithoutKeepingEndsTheBattle) {
    Recorded h;
    h.Start();
    h.PressLater("hh");
    // No keeper is attached here, so closing has to write the battle to the history, as a reset
    // would.
    h.tool.FormClose();
    ASSERT_EQ(h.Battles().size(), 1u);
    EXPECT_EQ(h.Battles()[0].events.size(), 2u);
}

TEST(BattleRecorder, ABattleCountsOnPastItsLastRecordedEvent) {
    Recorded h;
    h.Start();
    // Five events past the limit: the list stops at kMostEvents and eventsLeftOut holds 5, while
    // Count() still includes them all.
    for (std::size_t i = 0; i < kMostEvents + 5; ++i) {
        h.tool.Image8MouseUp();
    }
    h.Press("0");
    const std::vector<BattleRecord> battles = h.Battles();
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].events.size(), kMostEvents);
    EXPECT_EQ(battles[0].eventsLeftOut, 5);
    EXPECT_EQ(battles[0].Count(K::EnemyHit), static_cast<std::int64_t>(kMostEvents + 5));
}

TEST(BattleRecorder, ABattleTheDiskRefusesWaitsForTheNextEnd) {
    Recorded h(true);
    h.Start();
    h.PressLater("h");
    // Set only after the hit, whose own line in the kept battle would otherwise use up the single
    // failure meant for the history.
    h.files.failingAppends = 1;
    h.PressLater("0");
    EXPECT_TRUE(h.Battles().empty());
    EXPECT_EQ(h.notes.size(), 1u);
    EXPECT_NE(h.files.files.at(kKept).find("\nended {"), std::string::npos);  // kept meanwhile
    h.PressLater("H0");
    const std::vector<BattleRecord> battles = h.Battles();
    ASSERT_EQ(battles.size(), 2u);
    // The battle that had to wait is written ahead of the newer one, so the history stays in
    // order.
    EXPECT_EQ(Kinds(battles[0]), std::vector<K>{K::OwnHit});
    EXPECT_EQ(Kinds(battles[1]), std::vector<K>{K::EnemyHit});
    // A restart carries no battle that is in the history already.
    Recorded after(true);
    after.files.files = h.files.files;
    after.Start();
    after.PressLater("H0");
    // Two from before the restart and one new; a fourth would mean the delayed battle had been
    // written again.
    EXPECT_EQ(after.Battles().size(), 3u);
}

TEST(BattleRecorder, AnAppendStartsOnALineOfItsOwn) {
    Recorded h;
    h.files.files[kBattles] = "{\"format\":1,\"cut";  // a kill cut the last append short
    h.Start();
    h.PressLater("h0");
    const BattleHistory history = ReadBattleHistory(h.files.files[kBattles]);
    // Joined to the cut line, the new battle would be unreadable as well. On its own line it is
    // read, and the remnant costs just one note.
    EXPECT_EQ(history.battles.size(), 1u);
    EXPECT_EQ(history.notes.size(), 1u);
}

}  // namespace
}  // namespace brine
