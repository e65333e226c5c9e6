// The journal of a kept battle: after its snapshot, one line for each action that changed the
// battle, so that an event writes a few hundred bytes however long the battle has run.
//
// A line holds what the action changed: the battle's small figures whole, each log as the part
// that changed (kept from its start, kept from its end, and what stands between), the events
// and report the record took, and the battles added to the history meanwhile. Lines are
// numbered from 1 after the snapshot and end with a checksum, so a line that a kill cut short,
// or that was damaged, reads as none; the journal is read up to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleRecorder.h"
#include "battle/SavedBattle.h"

namespace brine {

// What a journal line gives the record back.
struct JournalRecord {
    RecordChange change;
    int added = 0;  // ended battles added to the history
};

// The line numbered `number`: the figures from `before` to `after` when `before` is given and
// they differ (with no `before`, none), and the record's part. Ends with a line break.
std::string EncodeJournalLine(int number, const SavedBattle* before, const SavedBattle& after,
                              const RecordChange& change, int added);

// What reading a journal found.
struct JournalRead {
    std::vector<JournalRecord> records;  // one per line read, in order
    int lines = 0;                       // the lines read
    // Why the journal was read only up to a line; empty when it was read whole.
    std::string stoppedBecause;
    bool cutShort = false;  // the line it stopped at is the last, without its line break
};

// Applies the journal's lines in order to `battle`'s figures, up to the first line that is cut
// short, damaged, or holds a figure no battle reaches; `waiting`: the ended battles the
// snapshot's record holds, the most that lines can say were added to the history.
JournalRead ReadJournal(std::string_view journal, SavedBattle& battle, int waiting);

}  // namespace brine
