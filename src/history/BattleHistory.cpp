#include "history/BattleHistory.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>
#include <unordered_map>

namespace brine {

namespace {

// The lines of a text from its last to its first, without their line breaks (nor a CR before
// one), numbered from 1 at the start. The breaks are found a block at a time with memchr, so
// what is held stays one block's breaks, however many lines the text has.
class LinesBackward {
  public:
    explicit LinesBackward(std::string_view text)
        : text_(text),
          end_(text.size()),
          number_(Breaks(text) + (text.empty() || text.back() == '\n' ? 0 : 1)),
          last_(!text.empty() && text.back() != '\n') {
        if (!last_ && end_ > 0) {
            --end_;  // the final line break ends the last line; no line follows it
        }
        scanned_ = end_;
    }

    // The next line back; false when none is left.
    bool Next(std::string_view& line, int& number, bool& last) {
        if (number_ == 0) {
            return false;
        }
        const std::size_t brk = BreakBefore(end_);
        const std::size_t from = brk == std::string_view::npos ? 0 : brk + 1;
        line = text_.substr(from, end_ - from);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        number = number_--;
        last = last_;
        last_ = false;
        end_ = brk == std::string_view::npos ? 0 : brk;
        return true;
    }

  private:
    static constexpr std::size_t kBlock = 16 << 10;

    // How many line breaks the text holds, counted with memchr as the blocks are searched.
    static int Breaks(std::string_view text) {
        int count = 0;
        for (const char* p = text.data(); p < text.data() + text.size(); ++count) {
            const void* found =
                std::memchr(p, '\n', static_cast<std::size_t>(text.data() + text.size() - p));
            if (found == nullptr) {
                break;
            }
            p = static_cast<const char*>(found) + 1;
        }
        return count;
    }

    std::string_view text_;
    std::size_t end_;  // one past the current line's last character
    int number_;
    bool last_;                        // the current line is the text's last, without a line break
    std::size_t scanned_;              // the breaks at and after this are in breaks_ or taken
    std::vector<std::size_t> breaks_;  // of the block scanned last, in order

    // The last line break before `end`; npos for none.
    std::size_t BreakBefore(std::size_t end) {
        for (;;) {
            while (!breaks_.empty()) {
                const std::size_t at = breaks_.back();
                breaks_.pop_back();
                if (at < end) {
                    return at;
                }
            }
            if (scanned_ == 0) {
                return std::string_view::npos;
            }
            const std::size_t from = scanned_ > kBlock ? scanned_ - kBlock : 0;
            for (const char* p = text_.data() + from; p < text_.data() + scanned_;) {
                const void* found =
                    std::memchr(p, '\n', static_cast<std::size_t>(text_.data() + scanned_ - p));
                if (found == nullptr) {
                    break;
                }
                const char* at = static_cast<const char*>(found);
                breaks_.push_back(static_cast<std::size_t>(at - text_.data()));
                p = at + 1;
            }
            scanned_ = from;
        }
    }
};

// The same battle, read with its events or only with what each ship reached.
bool SameBattle(const BattleRecord& a, const BattleRecord& b) {
    return a.startMs == b.startMs && a.endMs == b.endMs && a.folderKey == b.folderKey &&
           a.own == b.own && a.enemy == b.enemy && a.counts == b.counts && a.report == b.report &&
           a.eventsLeftOut == b.eventsLeftOut && a.Reached(true) == b.Reached(true) &&
           a.Reached(false) == b.Reached(false);
}

}  // namespace

// Read newest first, so that the newest whole battles are the ones that keep their events. The
// notes are the first kNotedLines damaged lines of the file: read backward, each new one has
// the lowest number yet, and the highest held goes.
BattleHistory ReadBattleHistory(std::string_view text, std::size_t withEvents) {
    BattleHistory history;
    std::deque<std::string> notes;  // newest first, as met
    std::size_t unnoted = 0;
    const auto note = [&notes, &unnoted](std::string line) {
        notes.push_back(std::move(line));
        if (notes.size() > kNotedLines) {
            notes.pop_front();
            ++unnoted;
        }
    };
    bool unknownFields = false;
    // A battle is known by its folder and its start; a line that holds the same battle again
    // (an append that a kill kept from being noted as done, and that was made again) is passed
    // over.
    std::unordered_map<std::int64_t, std::size_t> seen;  // a start, and its first battle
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
            const auto [at, added] = seen.try_emplace(battle->startMs, history.battles.size());
            if (!added && SameBattle(history.battles[at->second], *battle)) {
                continue;  // what a kill leaves behind, not a fault: no note
            }
            history.battles.push_back(std::move(*battle));
            unknownFields = unknownFields || unknown;
        } else if (last) {
            // A battle whose append a kill cut short: the next append starts on a line of its own.
            note("line " + std::to_string(number) + " is a battle cut short and was skipped");
        } else {
            note("line " + std::to_string(number) + " is " + why + " and was skipped");
        }
    }
    std::reverse(history.battles.begin(), history.battles.end());
    history.notes.assign(std::make_move_iterator(notes.rbegin()),
                         std::make_move_iterator(notes.rend()));
    if (unnoted > 0) {
        history.notes.push_back("and " + std::to_string(unnoted) + " more damaged lines");
    }
    if (unknownFields) {
        history.notes.push_back(
            "some battles hold fields this version does not know; they were passed over");
    }
    return history;
}

}  // namespace brine
