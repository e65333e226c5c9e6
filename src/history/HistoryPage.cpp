/*
 * Builds the history page as one string, from top to bottom: head with inline styles, totals,
 * table, charts. Add goes over the battles once for the totals; the table and the charts then walk
 * them backwards, so the newest comes first. Tile, AddRow and AddEventsText make the HTML pieces,
 * and BattleChart supplies each chart. Vessel names pass through HtmlText before they enter the
 * table, while the other cells hold formatted numbers, times and fixed words. With no battles the
 * totals still appear, a sentence replaces the table, and the chart section is left out.
 */
#include "history/HistoryPage.h"

#include <algorithm>
#include <cmath>

#include "history/BattleChart.h"
#include "history/HistoryText.h"

namespace brine {

namespace {

// Goes into the style element unescaped, so it must not hold a closing style tag. The classes
// "own" and "enemy" color the tiles and the damage cells alike, through the two variables on
// :root.
constexpr std::string_view kStyle = R"(
:root { --own: #1f5fbf; --enemy: #d96c00; --ink: #1d2733; --muted: #5b6775; --line: #d5dbe2; }
* { box-sizing: border-box; }
body { margin: 0; font: 15px/1.45 system-ui, "Segoe UI", Roboto, "Helvetica Neue", Arial,
       sans-serif; color: var(--ink); background: #f4f6f8; }
header { background: #0f2a44; color: #fff; padding: 22px 32px; }
header h1 { margin: 0; font-size: 24px; font-weight: 600; }
header p { margin: 4px 0 0; color: #b9c7d6; }
main { padding: 8px 32px 40px; max-width: 1240px; }
h2 { font-size: 18px; margin: 28px 0 12px; }
.tiles { display: grid; grid-template-columns: repeat(auto-fill, minmax(170px, 1fr)); gap: 12px; }
.tile { background: #fff; border: 1px solid var(--line); border-radius: 8px; padding: 12px 14px; }
.tile b { display: block; font-size: 22px; font-variant-numeric: tabular-nums; }
.tile span { color: var(--muted); font-size: 13px; }
.own { color: var(--own); } .enemy { color: var(--enemy); }
table { border-collapse: collapse; width: 100%; background: #fff; border: 1px solid var(--line); }
th, td { padding: 6px 10px; border-bottom: 1px solid var(--line); text-align: left;
         vertical-align: top; }
th { background: #e9edf1; font-weight: 600; font-size: 13px; }
td.n { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.d { white-space: nowrap; }
tbody tr:nth-child(even) { background: #f8fafb; }
.charts { display: grid; grid-template-columns: repeat(auto-fill, minmax(560px, 1fr)); gap: 14px; }
figure { margin: 0; background: #fff; border: 1px solid var(--line); border-radius: 8px;
         padding: 10px 12px 6px; }
figcaption { font-size: 13px; color: var(--muted); margin-bottom: 4px; }
figcaption b { color: var(--ink); }
svg { display: block; width: 100%; height: auto; }
.legend { display: flex; flex-wrap: wrap; gap: 16px; align-items: center; color: var(--muted);
          font-size: 13px; margin-bottom: 10px; }
.legend svg { display: inline-block; width: auto; vertical-align: middle; }
.empty { color: var(--muted); }
)";

// Sums over all battles. The melee and sunk fields count battles, not events, and a battle in a
// sunk field is also in the melee field of the same ship.
struct Totals {
    std::int64_t inBattleMs = 0;
    std::int64_t ballsTaken = 0;
    std::int64_t ballsDealt = 0;
    int ownMelee = 0, ownSunk = 0, enemyMelee = 0, enemySunk = 0;
};

Totals Add(const std::vector<BattleRecord>& battles) {
    Totals t;
    for (const BattleRecord& b : battles) {
        // A battle whose end lies before its start adds nothing, rather than taking time away from
        // the others.
        t.inBattleMs += std::max<std::int64_t>(0, b.endMs - b.startMs);
        // Balls taken are the hits on the own ship, balls dealt those on the enemy. Both are the
        // tally's final counts, so undone hits are not in them.
        t.ballsTaken += b.own.hits;
        t.ballsDealt += b.enemy.hits;
        // Takes the highest percent reached, not the one at the end, so a ship that came to 100
        // and was then brought back by an undo still counts as sunk. Both limits are inclusive: 60
        // counts as melee only, 100 as melee and sunk.
        const Extended own = b.HighestPercent(true);
        const Extended enemy = b.HighestPercent(false);
        t.ownMelee += own >= 60 ? 1 : 0;
        t.ownSunk += own >= 100 ? 1 : 0;
        t.enemyMelee += enemy >= 60 ? 1 : 0;
        t.enemySunk += enemy >= 100 ? 1 : 0;
    }
    return t;
}

// `value` and `label` are put into the markup as they are, so they must be numbers or fixed text;
// anything from a record would need HtmlText first. `ship` is a CSS class, "own" or "enemy", and
// empty leaves the number uncolored.
std::string Tile(const std::string& value, const std::string& label, const std::string& ship = "") {
    return "<div class=\"tile\"><b" + (ship.empty() ? "" : " class=\"" + ship + "\"") + ">" +
           value + "</b><span>" + label + "</span></div>";
}

// The events of a battle in a few words: "14: 6 own hits, 5 enemy hits, 1 ram, 2 undos",
// added to `out`.
void AddEventsText(std::string& out, const BattleRecord& b) {
    struct Part {
        std::int64_t count;
        const char* one;
        const char* many;
    };
    // The seven parts cover all ten kinds, with own and enemy merged for rocks, undos and vessel
    // changes: 2 own rocks and 1 enemy rock read "3 rock collisions". A new kind needs a place
    // here, or it would be missing from the words.
    const Part parts[] = {
        {b.Count(EventKind::OwnHit), "own hit", "own hits"},
        {b.Count(EventKind::EnemyHit), "enemy hit", "enemy hits"},
        {b.Count(EventKind::OwnRock) + b.Count(EventKind::EnemyRock), "rock collision",
         "rock collisions"},
        {b.Count(EventKind::Ram), "ram", "rams"},
        {b.Count(EventKind::UndoOwn) + b.Count(EventKind::UndoEnemy), "undo", "undos"},
        {b.Count(EventKind::OwnVessel) + b.Count(EventKind::EnemyVessel), "vessel change",
         "vessel changes"},
        {b.Count(EventKind::Outside), "outside change", "outside changes"},
    };
    out += std::to_string(b.EventCount());
    const char* between = ": ";
    for (const Part& p : parts) {
        // Parts with a count of 0 are left out. The separator starts as ": " and turns to ", "
        // after the first part written, so a battle without events reads just "0".
        if (p.count > 0) {
            out += between;
            out += std::to_string(p.count);
            out += ' ';
            out += p.count == 1 ? p.one : p.many;
            between = ", ";
        }
    }
}

// Ten thousand rows make the page: each is added piece by piece, without a text of its own.
void AddRow(std::string& out, const BattleRecord& b) {
    // The datetime attribute carries the exact UTC time for programs, while the visible text is
    // the same moment in local time, to the minute.
    out += "<tr class=\"battle\"><td class=\"d\"><time datetime=\"";
    out += UtcText(b.startMs);
    out += "\">";
    out += LocalDateText(b.startMs);
    out += "</time></td><td class=\"n\">";
    out += DurationText(b.endMs - b.startMs);
    out += "</td><td>";
    // Vessel names are free text, so they must go through HtmlText: a name such as "<b>" would
    // otherwise become markup.
    out += HtmlText(b.own.vessel);
    out += "</td><td>";
    out += HtmlText(b.enemy.vessel);
    out += "</td><td class=\"n own\">";
    out += DamageText(b.own);
    out += "</td><td class=\"n enemy\">";
    out += DamageText(b.enemy);
    out += "</td><td>";
    AddEventsText(out, b);
    out += "</td></tr>\n";
}

}  // namespace

std::string HistoryPage(const std::vector<BattleRecord>& battles, std::int64_t writtenMs) {
    const Totals t = Add(battles);
    std::string page;
    // An estimate, not a limit: room for the frame and about 400 bytes a row, to spare most of the
    // regrowing. With 10000 battles that is some 4 MB up front.
    page.reserve(4096 + battles.size() * 400);
    // The policy lets the browser apply inline styles and load or run nothing else. A script, a
    // web font or an image file added to the page would be blocked until the policy is changed
    // too.
    page +=
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "style-src 'unsafe-inline'\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>Brinecount: your battle history</title>\n<style>";
    page += kStyle;
    page += ChartStyle();
    page += "</style>\n</head>\n<body>\n<header><h1>Your battle history</h1><p>" +
            std::to_string(battles.size()) + (battles.size() == 1 ? " battle" : " battles") +
            ", written " + LocalDateText(writtenMs) + " by Brinecount.</p></header>\n<main>\n";

    page += "<section id=\"totals\"><h2>In all</h2><div class=\"tiles\">";
    page += Tile(std::to_string(battles.size()), "battles");
    page += Tile(DurationText(t.inBattleMs), "time in battle");
    page += Tile(std::to_string(t.ballsTaken), "balls taken");
    page += Tile(std::to_string(t.ballsDealt), "balls dealt");
    page += Tile(std::to_string(t.ownMelee), "battles your ship reached its melee maximum (60 %)",
                 "own");
    page += Tile(std::to_string(t.ownSunk), "battles your ship reached its sinking maximum", "own");
    page += Tile(std::to_string(t.enemyMelee), "battles the enemy reached its melee maximum (60 %)",
                 "enemy");
    page +=
        Tile(std::to_string(t.enemySunk), "battles the enemy reached its sinking maximum", "enemy");
    page += "</div></section>\n";

    page += "<section id=\"battles\"><h2>Every battle, newest first</h2>";
    if (battles.empty()) {
        page +=
            "<p class=\"empty\">No battle is on record yet: a battle is recorded when it "
            "ends, with Reset.</p>";
    } else {
        page +=
            "<table><thead><tr><th>Date</th><th>Duration</th><th>Your vessel</th>"
            "<th>Enemy vessel</th><th>Your damage</th><th>Enemy damage</th><th>Events</th>"
            "</tr></thead><tbody>\n";
        for (auto b = battles.rbegin(); b != battles.rend(); ++b) {
            AddRow(page, *b);
        }
        page += "</tbody></table>";
    }
    page += "</section>\n";

    if (!battles.empty()) {
        page += "<section id=\"charts\"><h2>Damage over time, the newest battles</h2>";
        page += ChartLegend();
        page += "<div class=\"charts\">\n";
        std::size_t charted = 0;
        // Stops at the limit or at the oldest battle, whichever comes first: of 250 battles all
        // have a row above, but only the newest 100 get a chart.
        for (auto b = battles.rbegin(); b != battles.rend() && charted < kChartedBattles;
             ++b, ++charted) {
            page += BattleChart(*b);
        }
        page += "</div></section>\n";
    }
    page += "</main>\n</body>\n</html>\n";
    return page;
}

}  // namespace brine
