// What a restart would otherwise lose of a battle: the enemy side (vessel, damage, log), the
// ram serial, the fight mode, and the event and gauge counters of both ships with the own log
// they belong to. Kept as a small text of its own, never in the data file, whose format other
// programs read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/BattleState.h"

namespace brine {

struct SavedBattle {
    std::string TableKey;  // the vessel table the figures were made with
    std::string EnemyVesselName;
    Extended EnemyDamage = 0;
    std::string EnemyLog;
    std::int32_t RamSerial = 0;
    bool SwordFightMode = true;
    std::int32_t HomeHits = 0;
    std::int32_t HomeRocks = 0;
    std::int32_t HomeRams = 0;
    std::int32_t EnemyHits = 0;
    std::int32_t EnemyRocks = 0;
    std::int32_t EnemyRams = 0;
    std::string HomeLog;
    // The blocks and rows each gauge last drew: the mode not shown keeps its count, which a
    // readout can show.
    std::int32_t HomeBlocks = 0;
    std::int32_t HomeRows = 0;
    std::int32_t EnemyBlocks = 0;
    std::int32_t EnemyRows = 0;

    // The enemy vessel is the one chosen in its list: the battle keeps no name for it.
    static SavedBattle Of(const BattleState& state, std::string tableKey,
                          std::string enemyVesselName);

    // Every figure exactly, the extended damage to its last bit.
    std::string Encode() const;
    // None, with the reason in `why`, for anything but a whole, well-formed record.
    static std::optional<SavedBattle> Decode(std::string_view text, std::string& why);

    bool operator==(const SavedBattle&) const = default;
};

}  // namespace brine
