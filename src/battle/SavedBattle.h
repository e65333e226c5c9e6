// What a restart would otherwise lose of a battle: the enemy side (vessel, damage, log), the
// ram serial, the fight mode, and the event and gauge counters of both ships with the own log
// they belong to. Kept as a text of its own, never in the data file, whose format other
// programs read: this snapshot, then the journal of what changed since (KeptJournal).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/BattleState.h"

namespace brine {

// One ship's counters with the log they belong to, and the blocks and rows its gauge last drew
// (the mode not shown keeps its count, which a readout can show).
struct SavedShip {
    std::string Log;
    std::int32_t Hits = 0;
    std::int32_t Rocks = 0;
    std::int32_t Rams = 0;
    std::int32_t Blocks = 0;
    std::int32_t Rows = 0;

    bool operator==(const SavedShip&) const = default;
};

struct SavedBattle {
    std::string TableKey;  // the vessel table the figures were made with
    std::string EnemyVesselName;
    Extended EnemyDamage = 0;  // the own damage is the data file's
    std::int32_t RamSerial = 0;
    bool SwordFightMode = true;
    SavedShip Home;
    SavedShip Enemy;
    // The battle's record as the recorder carries it over (BattleRecorder::Carried): lines of
    // their own after the figures; none in a kept battle of an earlier version.
    std::string Recorded;

    static SavedBattle Of(const BattleState& state, std::string tableKey);
    // Whether the battle's figures are these (the record and the table are not compared).
    bool SameFiguresAs(const BattleState& state) const;
    // Takes the battle's figures; the record and the table stay.
    void TakeFigures(const BattleState& state);

    // Every figure exactly, the extended damage to its last bit.
    std::string Encode() const;
    // None, with the reason in `why`, for anything but a whole, well-formed snapshot. What
    // follows the snapshot (its journal) goes to `journal`; a snapshot of the first version
    // has none.
    static std::optional<SavedBattle> Decode(std::string_view text, std::string& why,
                                             std::string_view* journal = nullptr);

    SavedShip& Of(Ship ship) { return ship == Ship::Home ? Home : Enemy; }

    bool operator==(const SavedBattle&) const = default;
};

}  // namespace brine
