#include "battle/BattleKeeper.h"

namespace brine {

void BattleKeeper::KeepIn(std::string path, Note note) {
    path_ = std::move(path);
    note_ = std::move(note);
    saved_.clear();
    lastFailure_.clear();
}

SavedBattle BattleKeeper::Current() const {
    SavedBattle saved = SavedBattle::Of(state_, tableKey_);
    saved.Recorded = recorder_.Carried();
    return saved;
}

void BattleKeeper::Tell(const std::string& text) const {
    if (note_) {
        note_(text);
    }
}

void BattleKeeper::Restore() {
    started_ = true;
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
    const std::optional<SavedBattle> saved = SavedBattle::Decode(text, why);
    if (!saved) {
        Tell("the kept battle in " + path_ + " is damaged (" + why + "); the battle starts afresh");
        return;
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
    }
    saved_ = text;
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
    return started_ && !path_.empty() && Current().Encode() != saved_;
}

void BattleKeeper::Keep(const RecordChange&) noexcept {
    if (!started_ || path_.empty()) {
        return;
    }
    try {
        std::string text = Current().Encode();
        if (text == saved_) {
            return;
        }
        // Atomic, not flushed: a slow disk never holds up the next click for this file.
        store_.ReplaceUnflushed(path_, text);
        saved_ = std::move(text);
        lastFailure_.clear();
    } catch (const std::exception& error) {
        // Told once per reason; the next change tries again.
        if (error.what() != lastFailure_) {
            lastFailure_ = error.what();
            Tell("the battle cannot be kept in " + path_ + " (" + lastFailure_ + ")");
        }
    }
}

}  // namespace brine
