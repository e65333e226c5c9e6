// Small text helpers shared by the line buffer, the lists and the report.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brine {

// Compares two Windows-1252 texts, ignoring the case of their letters: A-Z, À-Þ (but ×), Š, Œ,
// Ž and Ÿ against their small letters.
bool SameText(std::string_view a, std::string_view b);

// The first of `count` entries (`entry(i)` gives entry i) equal to `text`, letter case ignored,
// as a list finds a name; -1 when there is none.
int FindIgnoringCase(int count, const std::function<std::string(int)>& entry,
                     std::string_view text);

// Replaces every occurrence of `from` in `text` by `to`, scanning left to right.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace brine
