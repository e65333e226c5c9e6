// The whole shown state as the live feed serves it, in JSON: both ships (vessel, damage as the
// exact decimal the tally holds, maximum, percent, counts, the gauge as it is drawn), the fight
// board, the battle under way, its last event and its last score report, and a version that
// grows with every change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "history/BattleRecord.h"
#include "model/BattleState.h"

namespace brine {

struct FeedFacts {
    const BattleState& state;
    // The battle under way; none before its first event.
    const std::optional<BattleRecord>& battle;
    // The two damage readouts as the window shows them (Windows-1252 bytes).
    std::string ownReadout;
    std::string enemyReadout;
};

// Every field but the version: what tells whether the state changed.
std::string FeedStateFields(const FeedFacts& facts);
// The whole JSON: the version, then those fields.
std::string FeedStateJson(std::uint64_t version, std::string_view fields);

}  // namespace brine
