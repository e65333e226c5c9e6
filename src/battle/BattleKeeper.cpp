#include "battle/BattleKeeper.h"

#include <algorithm>

#include "battle/KeptJournal.h"

namespace brine {

namespace {

// The journal is folded into a new snapshot once it has grown to the snapshot's size, and never
// below this: a long battle then writes its snapshot again after as many bytes of journal, so an
// event costs the same bytes, and a restart reads at most twice the snapshot.
constexpr std::size_t kSmallestJournalBound = 64 << 10;

}  // namespace

void BattleKeeper::KeepIn(std::string path, Note note) {
    path_ = std::move(path);
    note_ = std::move(note);
    wholeDue_ = true;
    lastFailure_.clear();
}

void BattleKeeper::Tell(const std::string& text) const {
    if (note_) {
        note_(text);
    }
}

void BattleKeeper::Restore() {
    started_ = true;
    wholeDue_ = true;
    tableKey_ = table_.Fingerprint();  // the table is read once, at the start-up
    if (path_.empty()) {
        return;
    }
    std::string text;
    try {
        text = store_.Read(path_, kLargestKeptBattleBytes);
    } catch (const FileStoreError& error) {
        if (!error.Missing()) {
            Tell("the kept battle in " + path_ + " cannot be read (" + error.what() +
                 "); the battle starts afresh");
        }
        return;
    }
    std::string why;
    std::string_view journal;
    std::optional<SavedBattle> saved = SavedBattle::Decode(text, why, &journal);
    if (!saved) {
        Tell("the kept battle in " + path_ + " is damaged (" + why + "); the battle starts afresh");
        return;
    }
    const JournalRead read = ReadJournal(journal, *saved);
    if (read.cutShort) {
        Tell("the kept battle's last change in " + path_ +
             " was cut short as the program ended; the battle is restored without it");
    } else if (!read.stoppedBecause.empty()) {
        Tell("the kept battle in " + path_ + " is damaged: its " + read.stoppedBecause +
             "; the battle is restored as it stood before it");
    }
    if (saved->TableKey != tableKey_) {
        Tell("the kept battle in " + path_ +
             " was made with another vessel table; the battle starts afresh");
        return;
    }
    const int position = form_.FindInList(ListId::ComboBox2, saved->EnemyVesselName);
    if (position < 0) {
        Tell("the kept battle's enemy vessel is not in the list; the battle starts afresh");
        return;
    }
    TakeOver(*saved, position);
    if (!recorder_.TakeCarried(saved->Recorded, why)) {
        Tell("the kept battle's record in " + path_ + " is damaged (" + why +
             "); the battle is recorded from now on");
        return;
    }
    for (const JournalRecord& record : read.records) {
        recorder_.Take(record.change);
        recorder_.DropEnded(record.added);
    }
}

void BattleKeeper::TakeOver(const SavedBattle& saved, int enemyPosition) {
    // The enemy vessel first, while the own counters are still 0: the choice then leaves the
    // own damage as the data file gave it.
    form_.SetListPosition(ListId::ComboBox2, enemyPosition);
    selection_.ChooseEnemyVessel();
    BattleState& s = state_;
    // The own counters belong to the own log they were saved with.
    const bool ownLogKept = saved.Home.Log == s.Home.Log;
    for (const Ship ship : {Ship::Home, Ship::Enemy}) {
        if (ship == Ship::Home && !ownLogKept) {
            continue;
        }
        const SavedShip& from = ship == Ship::Home ? saved.Home : saved.Enemy;
        ShipFigures& to = s.Of(ship);
        to.Hits = from.Hits;
        to.Rocks = from.Rocks;
        to.Rams = from.Rams;
        to.Blocks = from.Blocks;
        to.Rows = from.Rows;
    }
    s.Enemy.Log = saved.Enemy.Log;
    s.Enemy.Damage = saved.EnemyDamage;
    s.RamSerial = saved.RamSerial;
    if (saved.SwordFightMode != s.SwordFightMode) {
        if (saved.SwordFightMode) {
            gauges_.ShowSwordFightBoards();
        } else {
            gauges_.ShowRumbleBoards();
        }
    }
    // Draws the mode shown again, which counts its blocks or rows anew from the damage.
    selection_.RedrawAndRefresh();
}

bool BattleKeeper::HasChanges() const {
    return started_ && !path_.empty() && (wholeDue_ || !kept_.SameFiguresAs(state_));
}

void BattleKeeper::Keep(const RecordChange& change, bool whole) noexcept {
    if (change.Empty() && !whole && !HasChanges()) {
        return;
    }
    Write(change, 0, whole);
}

void BattleKeeper::Added(int count) noexcept {
    if (count > 0) {
        Write({}, count, false);
    }
}

void BattleKeeper::Write(const RecordChange& change, int added, bool whole) {
    if (!started_ || path_.empty()) {
        return;
    }
    try {
        next_.TakeFigures(state_);
        const std::size_t bound = std::max(kSmallestJournalBound, snapshotBytes_);
        std::string line;
        if (!whole && !wholeDue_) {
            line = EncodeJournalLine(lines_ + 1, &kept_, next_, change, added);
        }
        if (line.empty() || journalBytes_ + line.size() > bound) {
            WriteWhole(change, added);
        } else {
            store_.AppendLineUnflushed(path_, line);
            ++lines_;
            journalBytes_ += line.size();
            std::swap(kept_, next_);
        }
        lastFailure_.clear();
    } catch (const std::exception& error) {
        // The next change writes the whole battle: a line may have been cut short. Told once
        // per reason.
        wholeDue_ = true;
        if (error.what() != lastFailure_) {
            lastFailure_ = error.what();
            Tell("the battle cannot be kept in " + path_ + " (" + lastFailure_ + ")");
        }
    }
}

// The snapshot holds the record as it stands before it takes `change`, which follows as the
// journal's first line. Atomic, not flushed: a slow disk never holds up the next click.
void BattleKeeper::WriteWhole(const RecordChange& change, int added) {
    next_.TableKey = tableKey_;
    next_.Recorded = recorder_.Carried();
    std::string text = next_.Encode();
    const bool withLine = !change.Empty() || added > 0;
    const std::size_t snapshotBytes = text.size();
    if (withLine) {
        text += EncodeJournalLine(1, nullptr, next_, change, added);
    }
    store_.ReplaceUnflushed(path_, text);
    next_.Recorded.clear();
    std::swap(kept_, next_);
    wholeDue_ = false;
    lines_ = withLine ? 1 : 0;
    snapshotBytes_ = snapshotBytes;
    journalBytes_ = text.size() - snapshotBytes;
}

}  // namespace brine
