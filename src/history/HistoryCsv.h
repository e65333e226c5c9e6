// The battle history for other programs and for the terminal: RFC 4180 CSV (a header row, one
// row per battle, UTF-8, CR LF), and a table to read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/BattleRecord.h"

namespace brine {

// A CSV field: quoted when it holds a comma, a quote or a line break, its quotes doubled.
std::string CsvField(std::string_view text);
// A field that holds text, never a number: one that a spreadsheet would take for a formula
// (it begins with =, +, -, @, a tab or a carriage return) gets a single quote in front, so it
// shows as the text it is.
std::string CsvTextField(std::string_view text);

// Oldest first, as the file holds them.
std::string HistoryCsv(const std::vector<BattleRecord>& battles);

// Newest first, columns lined up.
std::string HistoryTable(const std::vector<BattleRecord>& battles);

}  // namespace brine
