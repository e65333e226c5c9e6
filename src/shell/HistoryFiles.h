// The battle history's files in the player's data folder: battles.jsonl, which the recorder adds
// to, and history.html, the page made from it; and `brinecount --history`, which works with no
// window open.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "history/BattleHistory.h"
#include "io/FileStore.h"
#include "io/PlayerPlaces.h"

namespace brine {

// A history this long is read whole; a longer one is refused with a note.
inline constexpr std::int64_t kLargestHistoryBytes = std::int64_t{512} << 20;

// battles.jsonl in the player's data folder; none, with the reason, when that folder cannot be
// made.
std::optional<std::string> BattlesFile(PlayerPlaces& places, std::string& error);

// The battles on record; none is an empty history. What could not be read is in the notes.
BattleHistory LoadHistory(FileStore& store, const std::string& battlesFile);

// Writes history.html beside battles.jsonl, atomically, and gives its path; FileStoreError
// when it cannot be written.
std::string WriteHistoryPage(FileStore& store, const std::string& battlesFile,
                             const BattleHistory& history, std::int64_t nowMs);

// --history: the table (`format` empty), "csv", or "html" (the page written, its path
// printed), to `out`; the notes through Warn. The exit code.
int PrintHistory(std::string_view format, FileStore& store, PlayerPlaces& places,
                 std::ostream& out);

}  // namespace brine
