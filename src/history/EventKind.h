// What the tally took: the player's events (model/PlayerEvents), a vessel chosen, and a change
// of the own damage taken over from the data file; with the one name each has in the record,
// on the page and, for the player's events, as the action's name.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/PlayerEvents.h"

namespace brine {

#define BRINECOUNT_EVENT_KIND(member, name) member,
enum class EventKind {
    BRINECOUNT_PLAYER_EVENTS(BRINECOUNT_EVENT_KIND)  //
    OwnVessel,
    EnemyVessel,
    Outside,
};
#undef BRINECOUNT_EVENT_KIND
inline constexpr std::size_t kEventKinds = kPlayerEventCount + 3;

#define BRINECOUNT_EVENT_NAME(member, name) name,
inline constexpr std::array<std::string_view, kEventKinds> kEventKindNames{
    BRINECOUNT_PLAYER_EVENTS(BRINECOUNT_EVENT_NAME) "own-vessel", "enemy-vessel", "outside"};
#undef BRINECOUNT_EVENT_NAME

// "own-hit", ..., "outside".
constexpr std::string_view KindName(EventKind kind) {
    return kEventKindNames[static_cast<std::size_t>(kind)];
}
std::optional<EventKind> KindNamed(std::string_view name);

}  // namespace brine
