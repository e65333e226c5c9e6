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

// One ship's figures. The rules that are the same for both ships are written once here;
// where the two differ (the own damage is shown clamped, the enemy's is held at its maximum),
// the handlers say so.
struct ShipFigures {
    // The own vessel as the data file names it; the enemy's as last chosen in its list (the
    // start-up chooses the enemy by it).
    std::string VesselName;
    std::string Log;
    std::int32_t CannonClass = 0;
    std::int32_t Hits = 0;
    std::int32_t Rocks = 0;
    std::int32_t Rams = 0;
    std::int32_t Blocks = 0;  // the sword-fight blocks the gauge last drew
    std::int32_t Rows = 0;    // the rumble rows the gauge last drew
    Extended Damage = 0;
    Extended Max = 0;
    Extended BallDamage = 0;  // what one cannon ball of the other ship does to this one
    Extended RamDamage = 0;   // what a ram of the other ship does to this one

    // Hits × ball damage + rocks × (maximum × 0.05) + rams × ram damage.
    Extended DamageFromCounters() const;
    // The three event counters to 0.
    void ClearCounters() { Hits = Rocks = Rams = 0; }

    bool operator==(const ShipFigures&) const = default;
};

struct BattleState {
    std::string WorkDir;
    std::string MessageTemplate;
    ShipFigures Home;
    ShipFigures Enemy;
    std::int32_t RamSerial = 0;
    Extended ShownHomeDamage = 0;
    bool SwordFightMode = false;
    std::array<bool, kOptionCount> Options{};

    ShipFigures& Of(Ship ship) { return ship == Ship::Home ? Home : Enemy; }
    const ShipFigures& Of(Ship ship) const { return ship == Ship::Home ? Home : Enemy; }

    bool Has(Option option) const { return Options[static_cast<std::size_t>(option)]; }

    // The values a fight starts from; vessel names, template, options, the rumble row counts
    // and the shown damage are left alone.
    void Reset();

    // ShownHomeDamage := the own damage held within [0, its maximum], the upper bound first.
    void DisplayClamp();

    // The enemy's damage := its maximum when it is not at most its maximum.
    void HoldEnemyAtMaximum();

    bool operator==(const BattleState&) const = default;
};

}  // namespace brine
