// Any battles.jsonl is read without a crash, and whatever it holds makes a page and a CSV.
#include <cstdint>
#include <string_view>

#include "history/BattleHistory.h"
#include "history/HistoryCsv.h"
#include "history/HistoryPage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const brine::BattleHistory history =
        brine::ReadBattleHistory(std::string_view(reinterpret_cast<const char*>(data), size));
    brine::HistoryPage(history.battles, 0);
    brine::HistoryCsv(history.battles);
    return 0;
}
