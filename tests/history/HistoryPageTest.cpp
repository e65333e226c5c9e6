/*
 * Builds the HTML page for lists of made-up battles and searches its text for what must and must
 * not be there. Fight supplies a complete battle with five events, and Count tallies how often a
 * piece of markup occurs, so that table rows, charts and event marks can be compared with the
 * number of battles. Hostile names, the limit on charts and an empty history have tests of their
 * own.
 */
#include "history/HistoryPage.h"

#include <gtest/gtest.h>

#include <regex>

#include "text/Windows1252.h"

namespace brine {
namespace {

// Each event carries both ships' damage after it: own 2, 2, 4, back to 2 by the undo, then 6. The
// last event agrees with the final damages of 6 and 2, and the counts add up to the five events;
// keep them in step when changing one.
BattleRecord Fight(std::int64_t start, const std::string& ownVessel) {
    BattleRecord b;
    b.startMs = start;
    b.endMs = start + 90000;
    b.own = {ownVessel, 20, 2, 6, 3, 0, 0};
    b.enemy = {"Sloop", 20, 2, 2, 1, 0, 0};
    b.events = {{start, EventKind::OwnHit, 2, 0},
                {start + 30000, EventKind::EnemyHit, 2, 2},
                {start + 40000, EventKind::OwnHit, 4, 2},
                {start + 50000, EventKind::UndoOwn, 2, 2},
                {start + 60000, EventKind::Outside, 6, 2}};
    b.counts[static_cast<std::size_t>(EventKind::OwnHit)] = 2;
    b.counts[static_cast<std::size_t>(EventKind::EnemyHit)] = 1;
    b.counts[static_cast<std::size_t>(EventKind::UndoOwn)] = 1;
    b.counts[static_cast<std::size_t>(EventKind::Outside)] = 1;
    return b;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // Moves on by one character after a match, so overlapping matches count too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(HistoryPage, ShowsAnyNameAsItsCharactersNeverAsMarkup) {
    const std::string hostile = "<img src=x onerror=alert(1)>";
    const std::string eightBit = Windows1252ToUtf8("Fr\xe9gate \x80");
    BattleRecord b = Fight(1000, hostile);
    b.enemy.vessel = eightBit;
    // Tries to close a style element early and open a script, in case the report's text is put
    // into the page as it stands.
    b.report = "</style><script>alert(2)</script>";
    const std::string page = HistoryPage({b}, 2000);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_NE(page.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
    EXPECT_NE(page.find("Fr\xc3\xa9gate \xe2\x82\xac"), std::string::npos);  // é and €
    EXPECT_NE(page.find("default-src 'none'"), std::string::npos);  // nothing loads, nothing runs
    EXPECT_EQ(page.find("://"), std::string::npos);                 // no reference outside
}

TEST(HistoryPage, ListsEveryBattleNewestFirstAndChartsEachEvent) {
    std::vector<BattleRecord> battles;
    for (int i = 0; i < 3; ++i) {
        // Handed over oldest first, so the page has to turn the order round to put Vessel2 before
        // Vessel0.
        battles.push_back(Fight(1000000 * (i + 1), "Vessel" + std::to_string(i)));
    }
    const std::string page = HistoryPage(battles, 5000000);
    EXPECT_EQ(Count(page, "<tr class=\"battle\">"), 3u);
    EXPECT_LT(page.find("Vessel2"), page.find("Vessel0"));
    EXPECT_EQ(Count(page, "<figure class=\"chart\">"), 3u);
    EXPECT_EQ(Count(page, "class=\"rule melee\""), 3u);
    EXPECT_EQ(Count(page, "class=\"rule sinking\""), 3u);
    // One point per event on each line: the first by M, each later one by H and V.
    const std::regex line(
        "<path class=\"line own\" data-events=\"5\" d=\"M[0-9.]+ [0-9.]+"
        "( H[0-9.]+ V[0-9.]+){4}\"/>");
    // H carries the old damage along to the time of the next event and V steps to the new damage.
    // Five events therefore need one M and exactly four such pairs.
    EXPECT_TRUE(std::regex_search(page, line));
    EXPECT_EQ(Count(page, "class=\"mark own undo-own\""), 3u);
    EXPECT_EQ(Count(page, "class=\"mark own outside\""), 3u);
}

TEST(HistoryPage, ChartsOnlyTheNewestHundred) {
    // Identical copies with one start still get a row each; the five beyond the limit are listed
    // without a chart.
    std::vector<BattleRecord> battles(kChartedBattles + 5, Fight(1000, "Sloop"));
    const std::string page = HistoryPage(battles, 0);
    EXPECT_EQ(Count(page, "<tr class=\"battle\">"), kChartedBattles + 5);
    EXPECT_EQ(Count(page, "<figure class=\"chart\">"), kChartedBattles);
}

TEST(HistoryPage, AnEmptyHistorySaysSo) {
    const std::string page = HistoryPage({}, 0);
    EXPECT_NE(page.find("No battle is on record yet"), std::string::npos);
    // Without battles there must be no empty chart beside the message.
    EXPECT_EQ(page.find("<figure"), std::string::npos);
}

}  // namespace
}  // namespace brine
