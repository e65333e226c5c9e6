// How the history writes times, durations and damages for a player to read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "history/BattleRecord.h"

namespace brine {

// "2026-12-17 16:04" in the player's local time.
std::string LocalDateText(std::int64_t utcMs);
// "2026-12-17T15:04:05.123Z".
std::string UtcText(std::int64_t utcMs);
// "0:42", "12:05", "1:02:03".
std::string DurationText(std::int64_t ms);
// "5.0 balls, 25.0 %": the damage as the readouts show it, one decimal cut.
std::string DamageText(const RecordedShip& ship);
// The percent with one decimal, cut: "25.0".
std::string PercentText(Extended percent);

// A UTF-8 text for HTML: the five characters that markup gives meaning to, written as
// entities, so any name is shown as the characters it has.
std::string HtmlText(std::string_view utf8);

// A UTF-8 text for a terminal: control characters (C0, DEL, C1), the marks that turn the text's
// direction, and bytes that are no UTF-8 (overlong forms too) written as escapes ("\x1b",
// "\u009b", "\u202e"), so a name cannot move the cursor, change colours or read as another.
std::string TerminalText(std::string_view utf8);

}  // namespace brine
