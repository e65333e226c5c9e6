// The variables of one battle, shared by every handler, with the rules they all apply.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Extended.h"

namespace brine {

enum class Ship { Home, Enemy };

// Positions of the ten options in the data file, counted from 0.
enum class Option {
    MeleeScale = 0,
    SinkScale = 1,
    ShowBalls = 2,
    ShowPercent = 3,
    ShowBlocks = 4,
    UseTemplate = 5,
    ShortReport = 7,
};
inline constexpr int kOptionCount = 10;

struct BattleState {
    std::string WorkDir;
    std::string HomeVesselName;
    std::string EnemyVesselName;
    std::string MessageTemplate;
    std::string HomeLog;
    std::string EnemyLog;

    std::int32_t HomeCannonClass = 0;
    std::int32_t EnemyCannonClass = 0;
    std::int32_t HomeHits = 0;
    std::int32_t HomeRocks = 0;
    std::int32_t HomeRams = 0;
    std::int32_t EnemyHits = 0;
    std::int32_t EnemyRocks = 0;
    std::int32_t EnemyRams = 0;
    std::int32_t HomeBlocks = 0;
    std::int32_t EnemyBlocks = 0;
    std::int32_t HomeRows = 0;
    std::int32_t EnemyRows = 0;
    std::int32_t RamSerial = 0;

    Extended HomeDamage = 0;
    Extended EnemyDamage = 0;
    Extended HomeMax = 0;
    Extended EnemyMax = 0;
    Extended HomeBallDamage = 0;
    Extended EnemyBallDamage = 0;
    Extended HomeRamDamage = 0;
    Extended EnemyRamDamage = 0;
    Extended ShownHomeDamage = 0;

    bool SwordFightMode = false;
    std::array<bool, kOptionCount> Options{};

    bool Has(Option option) const { return Options[static_cast<std::size_t>(option)]; }

    // The values a fight starts from; vessel names, template, options, the rumble row counts
    // and the shown damage are left alone.
    void Reset();

    // ShownHomeDamage := HomeDamage held within [0, HomeMax], the upper bound applied first.
    void DisplayClamp();

    // EnemyDamage := EnemyMax when it is not at most EnemyMax.
    void HoldEnemyAtMaximum();

    // Hits × ball damage + rocks × (maximum × 0.05) + rams × ram damage of one ship.
    Extended DamageFromCounters(Ship ship) const;
};

}  // namespace brine
