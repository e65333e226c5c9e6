// Small text helpers shared by the line buffer, the lists and the report.
#pragma once

#include <string>
#include <string_view>

namespace brine {

// Compares two 8-bit texts, ignoring the case of the letters A to Z.
bool SameText(std::string_view a, std::string_view b);

// Replaces every occurrence of `from` in `text` by `to`, scanning left to right.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace brine
