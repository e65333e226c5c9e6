#include "history/BattleHistory.h"

#include <algorithm>
#include <unordered_map>

namespace brine {

namespace {

// The lines of a text from its last to its first, without their line breaks (nor a CR before
// one), numbered from 1 at the start; nothing is held per line.
class LinesBackward {
  public:
    explicit LinesBackward(std::string_view text)
        : text_(text),
          end_(text.size()),
          number_(static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                  (text.empty() || text.back() == '\n' ? 0 : 1)),
          last_(!text.empty() && text.back() != '\n') {
        if (!last_ && end_ > 0) {
            --end_;  // the final line break ends the last line; no line follows it
        }
    }

    // The next line back; false when none is left.
    bool Next(std::string_view& line, int& number, bool& last) {
        if (number_ == 0) {
            return false;
        }
        const std::size_t start = end_ == 0 ? 0 : text_.rfind('\n', end_ - 1);
        const std::size_t from = start == std::string_view::npos || end_ == 0 ? 0 : start + 1;
        line = text_.substr(from, end_ - from);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        number = number_--;
        last = last_;
        last_ = false;
        end_ = from == 0 ? 0 : from - 1;
        return true;
    }

  private:
    std::string_view text_;
    std::size_t end_;  // one past the current line's last character
    int number_;
    bool last_;  // the current line is the text's last, without a line break
};

// The same battle, read with its events or only with what each ship reached.
bool SameBattle(const BattleRecord& a, const BattleRecord& b) {
    return a.endMs == b.endMs && a.own == b.own && a.enemy == b.enemy && a.counts == b.counts &&
           a.report == b.report && a.eventsLeftOut == b.eventsLeftOut &&
           a.Reached(true) == b.Reached(true) && a.Reached(false) == b.Reached(false);
}

}  // namespace

// Read newest first, so that the newest whole battles are the ones that keep their events.
BattleHistory ReadBattleHistory(std::string_view text, std::size_t withEvents) {
    BattleHistory history;
    bool unknownFields = false;
    // A battle is known by its folder and its start; a line that holds the same battle again
    // (an append that a kill kept from being noted as done, and that was made again) is passed
    // over.
    std::unordered_map<std::string, std::size_t> seen;
    LinesBackward lines(text);
    std::string_view line;
    int number = 0;
    bool last = false;
    while (lines.Next(line, number, last)) {
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        std::string why;
        bool unknown = false;
        const EventReading reading =
            history.battles.size() < withEvents ? EventReading::All : EventReading::ReachedOnly;
        if (std::optional<BattleRecord> battle = DecodeBattle(line, why, unknown, reading)) {
            const std::string key = battle->folderKey + '\n' + std::to_string(battle->startMs);
            const auto [at, added] = seen.try_emplace(key, history.battles.size());
            if (!added && SameBattle(history.battles[at->second], *battle)) {
                continue;  // what a kill leaves behind, not a fault: no note
            }
            history.battles.push_back(std::move(*battle));
            unknownFields = unknownFields || unknown;
        } else if (last) {
            // A battle whose append a kill cut short: the next append starts on a line of its own.
            history.notes.push_back("line " + std::to_string(number) +
                                    " is a battle cut short and was skipped");
        } else {
            history.notes.push_back("line " + std::to_string(number) + " is " + why +
                                    " and was skipped");
        }
    }
    std::reverse(history.battles.begin(), history.battles.end());
    std::reverse(history.notes.begin(), history.notes.end());
    if (unknownFields) {
        history.notes.push_back(
            "some battles hold fields this version does not know; they were passed over");
    }
    return history;
}

}  // namespace brine
