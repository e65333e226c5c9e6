#include "battle/BattleKeeper.h"

#include <algorithm>
#include <utility>

#include "battle/KeptJournal.h"
#include "model/EventLog.h"

namespace brine {

namespace {

// The journal is folded into a new snapshot once it has grown to the snapshot's size, and never
// below this: a long battle then writes its snapshot again after as many bytes of journal, so an
// event costs the same bytes, and a restart reads at most twice the snapshot.
constexpr std::size_t kSmallestJournalBound = 64 << 10;

// Whether one log is the other with one more token at its end: the data file is saved before
// the kept battle's line, so a kill between the two leaves them one action apart.
// A ram is not such an action: it changes both ships and the ram serial, which the kept
// battle then lacks.
bool OneTokenApart(std::string_view a, std::string_view b) {
    if (a.size() < b.size()) {
        std::swap(a, b);
    }
    return a.size() == b.size() + kTokenLength && a.starts_with(b) &&
           !IsRamToken(a.substr(b.size()));
}

}  // namespace

void BattleKeeper::KeepIn(std::string path, Note note) {
    path_ = std::move(path);
    note_ = std::move(note);
    wholeDue_ = true;
    restoredBytes_.clear();
    held_ = false;
    lastFailure_.clear();
}

void BattleKeeper::Tell(const std::string& text) const {
    if (note_) {
        note_(text);
    }
}

void BattleKeeper::Hold(const std::string& why, std::string forPlayer,
                        std::optional<CarriedBattles> record) {
    held_ = true;
    heldRecord_ = std::move(record);
    notRestored_ = forPlayer.empty() ? "The battle kept from the last run is not restored (" + why +
                                           "). It is kept as it is until you reset."
                                     : std::move(forPlayer);
    Tell("the kept battle in " + path_ + " is not restored: " + why +
         "; it stays as it is until a start restores it or the battle is reset");
}

void BattleKeeper::Restore() {
    started_ = true;
    wholeDue_ = true;
    held_ = false;
    heldRecord_.reset();
    notRestored_.clear();
    restoredBytes_.clear();
    tableKey_ = table_.Fingerprint();  // the table is read once, at the start-up
    if (path_.empty()) {
        return;
    }
    try {
        RestoreWhole();
    } catch (const std::exception& error) {
        Hold(error.what(), {});
    }
}

// Everything is read and checked before anything is taken; taking over the enemy vessel, which
// loads its portrait, is undone whole when it fails.
void BattleKeeper::RestoreWhole() {
    std::string text;
    try {
        text = store_.Read(path_, kLargestKeptBattleBytes);
    } catch (const FileStoreError& error) {
        if (!error.Missing()) {
            Hold(std::string("it cannot be read (") + error.what() + ")", {});
        }
        return;
    }
    std::string why;
    std::string_view journal;
    std::optional<SavedBattle> saved = SavedBattle::Decode(text, why, &journal);
    std::optional<CarriedBattles> carried;
    if (saved) {
        carried = BattleRecorder::ReadCarried(saved->Recorded, why);
    }
    if (!saved || !carried) {
        // No start can restore it: its bytes are set aside, and the battle is kept afresh.
        const std::string aside = path_ + ".damaged";
        store_.Replace(aside, text);
        Tell("the kept battle in " + path_ + " is damaged (" + why + "); it is set aside as " +
             aside + " and the battle starts afresh");
        return;
    }
    const JournalRead read = ReadJournal(journal, *saved, static_cast<int>(carried->ended.size()));
    for (const JournalRecord& record : read.records) {
        recorder_.Replay(*carried, record.change, record.added);
    }
    if (read.cutShort) {
        Tell("the kept battle's last change in " + path_ +
             " was cut short as the program ended; the battle is restored without it");
    } else if (!read.stoppedBecause.empty()) {
        Tell("the kept battle in " + path_ + " is damaged: its " + read.stoppedBecause +
             "; the battle is restored as it stood before it");
    }
    if (saved->TableKey != tableKey_) {
        Hold("it was made with another vessel table",
             "The battle kept from the last run is not restored: Config.txt has changed since. "
             "It is kept as it is until you reset, so a start with that Config.txt restores it.",
             std::move(carried));
        return;
    }
    const int position = form_.FindInList(ListId::ComboBox2, saved->EnemyVesselName);
    if (position < 0) {
        Hold("its enemy vessel is not in the list",
             "The battle kept from the last run is not restored: its enemy vessel " +
                 saved->EnemyVesselName +
                 " is not in the list. It is kept as it is until you reset.",
             std::move(carried));
        return;
    }
    const BattleState before = state_;
    const int listedBefore = form_.ListPosition(ListId::ComboBox2);
    try {
        TakeOver(*saved, position);
    } catch (const std::exception& error) {
        state_ = before;
        form_.SetListPosition(ListId::ComboBox2, listedBefore);
        selection_.RedrawAndRefresh();
        Hold(std::string("its enemy vessel cannot be chosen (") + error.what() + ")",
             "The battle kept from the last run is not restored: its enemy vessel " +
                 saved->EnemyVesselName + " cannot be chosen (" + error.what() +
                 "). It is kept as it is until you reset, so a start that can choose it "
                 "restores it.",
             std::move(carried));
        return;
    }
    recorder_.TakeCarried(std::move(*carried));
    restoredBytes_ = std::move(text);
}

void BattleKeeper::TakeOver(const SavedBattle& saved, int enemyPosition) {
    // The enemy vessel first, while the own counters are still 0: the choice then leaves the
    // own damage as the data file gave it.
    form_.SetListPosition(ListId::ComboBox2, enemyPosition);
    selection_.ChooseEnemyVessel();
    BattleState& s = state_;
    // The own counters belong to the own log they were saved with, or one action apart from
    // it: a kill then costs that action's count, never the battle's.
    const bool ownLogKept =
        saved.Home.Log == s.Home.Log || OneTokenApart(saved.Home.Log, s.Home.Log);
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
    return started_ && !path_.empty() && !held_ && (wholeDue_ || !kept_.SameFiguresAs(state_));
}

void BattleKeeper::Keep(const RecordChange& change, bool whole) noexcept {
    if (whole && held_) {
        // The player began afresh: the battle that was not restored gives way, and what it
        // recorded goes into the history with this run's.
        held_ = false;
        notRestored_.clear();
        if (heldRecord_) {
            recorder_.TakeOlder(std::move(*heldRecord_));
            heldRecord_.reset();
        }
    }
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
    if (!started_ || path_.empty() || held_) {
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
            WriteWhole(change);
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
// journal's first line; battles already added to the history are gone from it, so the line
// says none was. Written and synced before it replaces the old file, so a power cut leaves one
// or the other whole: this happens at the start, a reset and a compaction, each after the
// window shows the change.
void BattleKeeper::WriteWhole(const RecordChange& change) {
    next_.TableKey = tableKey_;
    next_.Recorded = recorder_.Carried();
    std::string text = next_.Encode();
    const bool withLine = !change.Empty();
    const std::size_t snapshotBytes = text.size();
    if (withLine) {
        text += EncodeJournalLine(1, nullptr, next_, change, 0);
    }
    // Unchanged since the start read it (no journal to fold, nothing changed): already on disk.
    if (text != std::exchange(restoredBytes_, {})) {
        store_.Replace(path_, text);
    }
    next_.Recorded.clear();
    std::swap(kept_, next_);
    wholeDue_ = false;
    lines_ = withLine ? 1 : 0;
    snapshotBytes_ = snapshotBytes;
    journalBytes_ = text.size() - snapshotBytes;
}

}  // namespace brine
