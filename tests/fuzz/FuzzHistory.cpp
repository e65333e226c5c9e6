// Any battles.jsonl is read without a crash, whole or with only the newest battle's events, and
// whatever it holds makes a page and a CSV.
#include <cstdint>
#include <string_view>

#include "history/BattleHistory.h"
#include "history/HistoryCsv.h"
#include "history/HistoryPage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::size_t withEvents : {SIZE_MAX, std::size_t{1}}) {
        const brine::BattleHistory history = brine::ReadBattleHistory(text, withEvents);
        brine::HistoryPage(history.battles, 0);
        brine::HistoryCsv(history.battles);
    }
    return 0;
}
