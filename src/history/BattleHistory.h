// battles.jsonl read back: every whole battle in it, oldest first, and a note for each of the
// first kNotedLines lines it passed over, then one line that counts the rest. Nothing in the
// file stops the reading, and what it holds does not grow with the damaged lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "history/BattleRecord.h"

namespace brine {

inline constexpr std::string_view kBattlesFileName = "battles.jsonl";
inline constexpr std::string_view kHistoryPageName = "history.html";
inline constexpr std::size_t kNotedLines = 20;

struct BattleHistory {
    std::vector<BattleRecord> battles;
    std::vector<std::string> notes;
};

// The newest `withEvents` whole battles keep their events; the older ones keep only what each
// ship reached, where their lines say it (lines written before they did keep their events).
BattleHistory ReadBattleHistory(std::string_view text, std::size_t withEvents = SIZE_MAX);

}  // namespace brine
