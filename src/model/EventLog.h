// The six-character tokens of the event logs, and the ways the handlers take a log apart.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brine {

inline constexpr std::string_view kOwnHitToken = ":HMHT:";
inline constexpr std::string_view kOwnRockToken = ":HMRK:";
inline constexpr std::string_view kEnemyHitToken = ":ENHT:";
inline constexpr std::string_view kEnemyRockToken = ":ENRK:";
inline constexpr std::string_view kRamMark = ":RM";
inline constexpr std::size_t kTokenLength = 6;

// ":RM" + serial + ":". Serials 1 to 99 are two decimal digits (":RM01:", ":RM10:"). Past 99
// the token stays six characters, so every reader still takes the log apart in sixes: a
// letter A to Z and a digit or letter 0-9A-Z follow (100 is ":RMA0:", 135 ":RMAZ:", 136
// ":RMB0:"), and after ":RMZZ:" (1035) the letter series starts again.
std::string RamToken(std::int32_t serial);

bool IsRamToken(std::string_view token);

// Removes every occurrence of `token` from `log`; true when there was one.
bool RemoveEvery(std::string& log, std::string_view token);

// The number of positions 1, 7, 13, ... (counted from 1) that hold ":RM". Position 1 is always
// looked at, each later one while it is less than the log's length.
std::int32_t CountRamTokens(std::string_view log);

}  // namespace brine
