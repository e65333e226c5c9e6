// What the tally took: the player's events, a vessel chosen, and a change of the own damage
// taken over from the data file; with the one name each has in the record, on the page and,
// for the player's events, as the action's name.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace brine {

enum class EventKind {
    OwnHit,
    EnemyHit,
    OwnRock,
    EnemyRock,
    Ram,
    UndoOwn,
    UndoEnemy,
    OwnVessel,
    EnemyVessel,
    Outside,
};
inline constexpr std::size_t kEventKinds = 10;

inline constexpr std::array<std::string_view, kEventKinds> kEventKindNames{
    "own-hit",  "enemy-hit",  "own-rock",   "enemy-rock",   "ram",
    "undo-own", "undo-enemy", "own-vessel", "enemy-vessel", "outside"};

// "own-hit", ..., "outside".
constexpr std::string_view KindName(EventKind kind) {
    return kEventKindNames[static_cast<std::size_t>(kind)];
}
std::optional<EventKind> KindNamed(std::string_view name);

}  // namespace brine
