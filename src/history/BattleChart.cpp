/*
 * Turns one battle record into an HTML figure with an inline SVG, built as one growing string from
 * back to front. BattleChart first settles the time span and the percent scale, and its two
 * lambdas turn every later time and percent into pixels by them. Grid, rules and time labels come
 * first, then the two damage lines, and last the event marks, which Mark draws. ChartLegend draws
 * its samples with Mark too, so a changed shape changes in both places. The class names written
 * here must match the selectors in ChartStyle.
 */
#include "history/BattleChart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "history/HistoryText.h"

namespace brine {

namespace {

// The margins leave a plot 640 - 44 - 12 = 584 wide and 220 - 10 - 26 = 184 high, in viewBox
// units.
constexpr double kWidth = 640;
constexpr double kHeight = 220;
constexpr double kLeft = 44;  // room for the percent labels
constexpr double kRight = 12;
constexpr double kTop = 10;
constexpr double kBottom = 26;  // room for the time labels

// One decimal, rounded as printf's "%.1f" rounds it, without printf's cost.
std::string Number(double value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the range up to `end`. A
    // value whose digits do not fit the 32 characters gives "0.0" instead of a broken attribute.
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return error == std::errc() ? std::string(text, end) : std::string("0.0");
}

// The marks of the kinds: a shape each.
std::string Mark(EventKind kind, double x, double y, const std::string& cls,
                 const std::string& title) {
    const std::string t = "<title>" + HtmlText(title) + "</title>";
    // A polygon or a path has no attribute for its centre, so each mark carries the point it
    // stands for in data-x and data-y.
    const std::string at = "data-x=\"" + Number(x) + "\" data-y=\"" + Number(y) + "\"";
    const std::string c = "class=\"mark " + cls + " " + std::string(KindName(kind)) + "\" " + at;
    const std::string X = Number(x);
    const std::string Y = Number(y);
    switch (kind) {
        case EventKind::OwnHit:
        case EventKind::EnemyHit:
            return "<circle " + c + " cx=\"" + X + "\" cy=\"" + Y + "\" r=\"3.5\">" + t +
                   "</circle>";
        case EventKind::OwnRock:
        case EventKind::EnemyRock:
            // SVG's y grows downwards, so y - 4.5 is the tip. Around (7, 7) the corners are
            // 7.0,2.5 then 11.5,10.5 and 2.5,10.5.
            return "<polygon " + c + " points=\"" + Number(x) + "," + Number(y - 4.5) + " " +
                   Number(x + 4.5) + "," + Number(y + 3.5) + " " + Number(x - 4.5) + "," +
                   Number(y + 3.5) + "\">" + t + "</polygon>";
        case EventKind::Ram:
            return "<polygon " + c + " points=\"" + Number(x) + "," + Number(y - 5) + " " +
                   Number(x + 5) + "," + Y + " " + Number(x) + "," + Number(y + 5) + " " +
                   Number(x - 5) + "," + Y + "\">" + t + "</polygon>";
        case EventKind::UndoOwn:
        case EventKind::UndoEnemy:
            return "<path " + c + " d=\"M" + Number(x - 4) + " " + Number(y - 4) + "L" +
                   Number(x + 4) + " " + Number(y + 4) + "M" + Number(x + 4) + " " + Number(y - 4) +
                   "L" + Number(x - 4) + " " + Number(y + 4) + "\">" + t + "</path>";
        case EventKind::Outside:
            return "<rect " + c + " x=\"" + Number(x - 3.5) + "\" y=\"" + Number(y - 3.5) +
                   "\" width=\"7\" height=\"7\">" + t + "</rect>";
        case EventKind::OwnVessel:
        case EventKind::EnemyVessel:
            return "<rect " + c + " x=\"" + Number(x - 1.5) + "\" y=\"" + Number(y - 6) +
                   "\" width=\"3\" height=\"12\">" + t + "</rect>";
    }
    // Reached only by a value that is none of the kinds above; the empty string then adds nothing
    // to the chart.
    return {};
}

// Which ship's line an event is marked on; a ram is marked on both.
bool OnOwn(EventKind k) {
    // Outside is listed here and not in OnEnemy, so such a change gets one mark, on the own line.
    // A new kind must be added to at least one of the two, or it is drawn without a mark.
    return k == EventKind::OwnHit || k == EventKind::OwnRock || k == EventKind::UndoOwn ||
           k == EventKind::OwnVessel || k == EventKind::Outside || k == EventKind::Ram;
}
bool OnEnemy(EventKind k) {
    return k == EventKind::EnemyHit || k == EventKind::EnemyRock || k == EventKind::UndoEnemy ||
           k == EventKind::EnemyVessel || k == EventKind::Ram;
}

}  // namespace

const char* ChartStyle() {
    // `key` is the class the legend passes to Mark; it shares the own ship's colours.
    return ".line{fill:none;stroke-width:2}.line.own{stroke:#1f5fbf}"
           ".line.enemy{stroke:#d96c00;stroke-dasharray:7 4}"
           ".mark.own,.mark.key{fill:#1f5fbf;stroke:#1f5fbf}.mark.enemy{fill:#fff;stroke:#d96c00;"
           "stroke-width:1.6}path.mark{fill:none;stroke-width:2}.rule{stroke:#8a96a3;"
           "stroke-width:1}.rule.melee{stroke-dasharray:3 3}.grid{stroke:#edf0f3}"
           ".label{font:11px sans-serif;fill:#5b6775}";
}

std::string BattleChart(const BattleRecord& b) {
    // The longest of three spans: the recorded length, the time of the last event, and one second.
    // The last event thus stays inside the plot when it lies after the end, and X never divides by
    // zero. An end at 4000 ms with a last event at 5200 ms gives 5200.
    const double duration = static_cast<double>(std::max<std::int64_t>(
        {b.endMs - b.startMs, b.events.empty() ? 0 : b.events.back().timeMs - b.startMs, 1000}));
    // A damaged or hand-written line may hold any figure: the scale stops at 1000 %, and the
    // lines are clamped to it, so the grid stays a few rules.
    const double highest =
        std::clamp(static_cast<double>(std::max(b.HighestPercent(true), b.HighestPercent(false))),
                   100.0, 1000.0);
    // Rounds up to a multiple of 20 and adds a step, so the sinking rule has room above it: 100
    // gives 120, 130 gives 160, and the limit of 1000 gives 1020.
    const double top = std::ceil(highest / 20) * 20 + (highest >= 100 ? 20 : 0);
    const double plotWidth = kWidth - kLeft - kRight;
    const double plotHeight = kHeight - kTop - kBottom;
    const auto X = [&](std::int64_t ms) {
        // Takes absolute milliseconds: the start lands on 44 and the end of the span on 628.
        // Unlike Y, it does not clamp.
        return kLeft + plotWidth * static_cast<double>(ms - b.startMs) / duration;
    };
    const auto Y = [&](Extended percent) {
        // Zero percent lies at the bottom, 194, and `top` at 10; with a top of 120, 60 % falls on
        // 10 + 184 * 0.5 = 102. A negative percent is drawn on the bottom line.
        const double p = std::clamp(static_cast<double>(percent), 0.0, top);
        return kTop + plotHeight * (1 - p / top);
    };

    std::string svg = "<svg viewBox=\"0 0 " + Number(kWidth) + " " + Number(kHeight) +
                      "\" data-top=\"" + Number(top) +
                      "\" role=\"img\" aria-label=\"Damage over time\">";
    // Multiples of 20 are exact in a double, so the loop reaches `top` itself without drift.
    for (double p = 0; p <= top; p += 20) {
        const std::string y = Number(Y(p));
        // The last two characters of Number are the point and its decimal, so cutting them turns
        // "60.0" into "60".
        svg += "<line class=\"grid\" x1=\"" + Number(kLeft) + "\" y1=\"" + y + "\" x2=\"" +
               Number(kWidth - kRight) + "\" y2=\"" + y + "\"/><text class=\"label\" x=\"" +
               Number(kLeft - 6) + "\" y=\"" + Number(Y(p) + 4) + "\" text-anchor=\"end\">" +
               Number(p).substr(0, Number(p).size() - 2) + " %</text>";
    }
    struct Rule {
        double percent;
        const char* cls;
        const char* label;
    };
    // `top` is at least 120, so both rules lie inside the scale and Y does not move them.
    for (const Rule& rule :
         {Rule{60.0, "melee", "melee 60 %"}, Rule{100.0, "sinking", "sinking 100 %"}}) {
        const double percent = rule.percent;
        const char* cls = rule.cls;
        const char* label = rule.label;
        const std::string y = Number(Y(percent));
        svg += "<line class=\"rule " + std::string(cls) + "\" x1=\"" + Number(kLeft) + "\" y1=\"" +
               y + "\" x2=\"" + Number(kWidth - kRight) + "\" y2=\"" + y +
               "\"/><text class=\"label\" x=\"" + Number(kWidth - kRight - 4) + "\" y=\"" +
               Number(Y(percent) - 4) + "\" text-anchor=\"end\">" + label + "</text>";
    }
    for (int i = 0; i <= 4; ++i) {
        // `at` counts from the start of the battle, so startMs is added back for X below. A span
        // of 10000 ms is labelled 0.0, 2.5, 5.0, 7.5 and 10.0 s.
        const std::int64_t at = static_cast<std::int64_t>(duration * i / 4);
        // A short battle's marks in seconds, so that no two read alike.
        const std::string label =
            duration < 60000 ? Number(static_cast<double>(at) / 1000) + " s" : DurationText(at);
        // The outer labels grow inwards from their points; a centred last label could run past the
        // right edge, which is only 12 away.
        const char* anchor = i == 0 ? "start" : i == 4 ? "end" : "middle";
        svg += "<text class=\"label\" x=\"" + Number(X(b.startMs + at)) + "\" y=\"" +
               Number(kHeight - 8) + "\" text-anchor=\"" + anchor + "\">" + label + "</text>";
    }
    // SVG paints in document order. The marks are gathered apart and appended after both lines, so
    // that the enemy's line does not cover the own ship's marks.
    std::string marks;
    for (const bool own : {true, false}) {
        const RecordedShip& ship = own ? b.own : b.enemy;
        const std::string cls = own ? "own" : "enemy";
        std::string path;
        for (const RecordedEvent& e : b.events) {
            // Both damages are stored with each event, so each line gets a point for every event,
            // even one that concerns the other ship. Only the marks are sorted by ship.
            const Extended percent = PercentOf(own ? e.ownDamage : e.enemyDamage, ship.max);
            const double x = X(e.timeMs);
            const double y = Y(percent);
            path += path.empty() ? "M" + Number(x) + " " + Number(y)
                                 : " H" + Number(x) + " V" + Number(y);
            if (own ? OnOwn(e.kind) : OnEnemy(e.kind)) {
                // The title gives the percent before clamping, so a mark held at the top of the
                // scale still tells its real figure.
                marks += Mark(
                    e.kind, x, y, cls,
                    std::string(KindName(e.kind)) + " at " + DurationText(e.timeMs - b.startMs) +
                        ": " + (own ? "your ship " : "the enemy ") + PercentText(percent) + " %");
            }
        }
        // A battle without events has no path to draw and shows the grid and rules alone.
        if (!path.empty()) {
            svg += "<path class=\"line " + cls + "\" data-events=\"" +
                   std::to_string(b.events.size()) + "\" d=\"" + path + "\"/>";
        }
    }
    svg += marks + "</svg>";
    // The caption gives the recorded length, which can be shorter than the span on the time axis.
    return "<figure class=\"chart\"><figcaption><b>" + HtmlText(b.own.vessel) + "</b> against <b>" +
           HtmlText(b.enemy.vessel) + "</b> · " + LocalDateText(b.startMs) + " · " +
           DurationText(b.endMs - b.startMs) +
           (b.eventsLeftOut > 0
                ? " · the first " + std::to_string(b.events.size()) + " events drawn, " +
                      std::to_string(b.eventsLeftOut) + " more counted"
                : "") +
           "</figcaption>" + svg + "</figure>\n";
}

std::string ChartLegend() {
    std::string legend = "<div class=\"legend\">";
    legend +=
        "<span><svg width=\"34\" height=\"12\"><path class=\"line own\" "
        "d=\"M2 6 H32\"/></svg> your ship</span>";
    legend +=
        "<span><svg width=\"34\" height=\"12\"><path class=\"line enemy\" "
        "d=\"M2 6 H32\"/></svg> the enemy</span>";
    // Six samples cover all ten kinds, since the own and enemy forms of a kind share a shape.
    const std::pair<EventKind, const char*> kinds[] = {{EventKind::OwnHit, "hit"},
                                                       {EventKind::OwnRock, "rocks"},
                                                       {EventKind::Ram, "ram"},
                                                       {EventKind::UndoOwn, "undo"},
                                                       {EventKind::Outside, "outside change"},
                                                       {EventKind::OwnVessel, "vessel chosen"}};
    for (const auto& [kind, label] : kinds) {
        // The centre (7, 7) fits the 14 by 14 box: the tallest mark, the vessel bar, reaches from
        // 1 to 13.
        legend += "<span><svg width=\"14\" height=\"14\">" + Mark(kind, 7, 7, "key", label) +
                  "</svg> " + label + "</span>";
    }
    return legend + "</div>";
}

}  // namespace brine
