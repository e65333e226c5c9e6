#include "battle/BattleRecorder.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "history/BattleHistory.h"

#include <algorithm>
#include <map>
#include <set>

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

// Three battles, each of two events, played with the battle kept; the first two end with a
// reset, the last one at the next start. Returns how many writes came before each reset.
std::vector<std::size_t> PlayThreeBattles(Recorded& h) {
    std::vector<std::size_t> resets;
    h.Start();
    for (const char* battle : {"hH", "HH"}) {
        h.PressLater(battle);
        resets.push_back(h.files.operations.size());
        h.PressLater("0");
    }
    h.PressLater("hh");
    return resets;
}

// The battles in the history, each as its events' kinds, after the next start in the same
// folder has ended what the last one left under way; a battle left waiting goes in with it.
// A battle that stands twice stands twice here.
std::vector<std::vector<EventKind>> HistoryAfterARestart(
    const std::map<std::string, std::string>& files, std::chrono::system_clock::time_point now) {
    Recorded after(true);
    after.files.files = files;
    after.now = now;
    after.Start();
    after.PressLater("0");
    std::vector<std::vector<EventKind>> battles;
    std::set<std::int64_t> starts;
    for (const BattleRecord& b : after.Battles()) {
        battles.push_back(Kinds(b));
        if (!starts.insert(b.startMs).second) {
            battles.push_back({});  // the same start twice: never equal to a whole history
        }
    }
    return battles;
}

// Whatever write fails, and wherever a kill falls, an ended battle reaches the history once:
// none is dropped, none stands twice. A kill may lose the action it fell in, and with it a
// battle whose first event that was; never an ended one.
TEST(BattleRecorder, AnEndedBattleReachesTheHistoryExactlyOnce) {
    Recorded whole(true);
    const std::vector<std::size_t> resets = PlayThreeBattles(whole);
    whole.tool.FormClose();
    const auto all = HistoryAfterARestart(whole.files.files, whole.now);
    ASSERT_EQ(all,
              (std::vector<std::vector<K>>{
                  {K::OwnHit, K::EnemyHit}, {K::EnemyHit, K::EnemyHit}, {K::OwnHit, K::OwnHit}}));
    const std::vector<std::string> operations = whole.files.operations;
    std::vector<std::size_t> writes;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        if (!operations[i].starts_with("read ")) {
            writes.push_back(i);
        }
    }
    ASSERT_GT(writes.size(), 10u);
    for (const std::size_t failing : writes) {
        Recorded h(true);
        h.files.failingOperation = failing;
        PlayThreeBattles(h);
        h.tool.FormClose();  // the window closes as usual: a write that failed is tried again
        EXPECT_EQ(HistoryAfterARestart(h.files.files, h.now), all)
            << "write " << failing << " failed: " << operations[failing];
    }
    writes.push_back(operations.size());  // and no kill at all
    for (const std::size_t kill : writes) {
        Recorded h(true);
        std::map<std::string, std::string> left;
        h.files.beforeOperation = [&](std::size_t number) {
            if (number == kill) {
                left = h.files.files;
            }
        };
        PlayThreeBattles(h);
        if (kill == operations.size()) {
            left = h.files.files;
        }
        const auto battles = HistoryAfterARestart(left, h.now);
        const auto ended = static_cast<std::size_t>(
            std::count_if(resets.begin(), resets.end(), [&](std::size_t r) { return r < kill; }));
        const std::string where = kill < operations.size() ? operations[kill] : "the end";
        ASSERT_LE(battles.size(), all.size())
            << "a kill before write " << kill << " (" << where << ") left a battle twice";
        EXPECT_GE(battles.size(), ended) << "a kill before write " << kill << " (" << where << ")";
        for (std::size_t i = 0; i < battles.size(); ++i) {
            // Each battle as it was, or without the action the kill cut off.
            const auto& b = battles[i];
            EXPECT_TRUE(!b.empty() && std::equal(b.begin(), b.end(), all[i].begin()))
                << "a kill before write " << kill << " (" << where << "), battle " << i;
        }
    }
}

// Past the most battles that wait, the oldest is given up as another ends, and the player is
// told so each time; the others reach the history once it can be written.
TEST(BattleRecorder, PastTheBattlesThatWaitTheOldestIsGivenUpAndTold) {
    Recorded h(true);
    h.Start();
    h.files.failingAppends = 1000;
    for (std::size_t battle = 0; battle <= kMostWaitingBattles; ++battle) {
        h.PressLater("h0");
    }
    const std::string notice = h.tool.TakeHistoryNotice();
    EXPECT_NE(notice.find("cannot be added to"), std::string::npos) << notice;
    EXPECT_NE(notice.find("the oldest, begun 2019-12-20T00:00:01.000Z, is given up"),
              std::string::npos)
        << notice;
    h.files.failingAppends = 0;
    h.PressLater("h0");  // ends while the most wait: one more is given up, then all are added
    EXPECT_EQ(h.Battles().size(), kMostWaitingBattles);
    EXPECT_NE(h.tool.TakeHistoryNotice().find("begun 2019-12-20T00:00:03.000Z, is given up"),
              std::string::npos);
    h.PressLater("h0");
    EXPECT_EQ(h.Battles().size(), kMostWaitingBattles + 1);
    EXPECT_EQ(h.tool.TakeHistoryNotice(), "");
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
