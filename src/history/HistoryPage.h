// The battle history as one HTML page a player would rather look at than read: totals, a table
// of every battle, and a chart of both ships' damage over time for the newest battles. The page
// stands alone (inline style and SVG, no script, nothing it loads) and shows every text from a
// file as the characters it has, never as markup.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/BattleRecord.h"

namespace brine {

// Charts are drawn for this many of the newest battles.
inline constexpr std::size_t kChartedBattles = 100;

// `battles` oldest first, as battles.jsonl holds them; `writtenMs` is when the page is made.
std::string HistoryPage(const std::vector<BattleRecord>& battles, std::int64_t writtenMs);

}  // namespace brine
