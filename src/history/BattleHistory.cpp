#include "history/BattleHistory.h"

#include <algorithm>

namespace brine {

BattleHistory ReadBattleHistory(std::string_view text) {
    BattleHistory history;
    std::size_t lines = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1)) {
        ++lines;
    }
    history.battles.reserve(lines + 1);
    bool unknownFields = false;
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        std::string_view line = text.substr(start, last ? std::string_view::npos : end - start);
        start = last ? text.size() : end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        std::string why;
        bool unknown = false;
        if (std::optional<BattleRecord> battle = DecodeBattle(line, why, unknown)) {
            history.battles.push_back(std::move(*battle));
            unknownFields = unknownFields || unknown;
        } else if (last) {
            // A battle whose append a kill cut short: the next append starts on a line of its own.
            history.notes.push_back("line " + std::to_string(lineNumber) +
                                    " is a battle cut short and was skipped");
        } else {
            history.notes.push_back("line " + std::to_string(lineNumber) + " is " + why +
                                    " and was skipped");
        }
    }
    if (unknownFields) {
        history.notes.push_back(
            "some battles hold fields this version does not know; they were passed over");
    }
    return history;
}

}  // namespace brine
