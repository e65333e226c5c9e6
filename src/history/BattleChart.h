// A battle's chart: both ships' damage as a percentage of their maximum against the time since
// the battle began, as inline SVG. The two ships differ in colour and in line style (the own
// ship solid, the enemy dashed), so the chart reads without colour too; rules mark the melee
// maximum (60 %) and the sinking maximum (100 %); each event is marked by its kind.
#pragma once

#include <string>

#include "history/BattleRecord.h"

namespace brine {

// A <figure> with a caption and the chart. Each line is one path with one point per event:
// "M x y" for the first, then "H x V y" for each later one, so a damage holds until the next
// event and an undo steps down.
std::string BattleChart(const BattleRecord& battle);

// What the lines and the marks mean.
std::string ChartLegend();

// The charts' look, for the page's style sheet.
const char* ChartStyle();

}  // namespace brine
