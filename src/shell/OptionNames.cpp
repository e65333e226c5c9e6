/*
 * Turns an option's number into its label from a compile-time table, so the view stays valid for
 * the whole run.
 */
#include "shell/OptionNames.h"

#include <array>

namespace brine {

std::string_view OptionName(int k) {
    static constexpr std::array<std::string_view, 10> kNames{
        "Melee scale (Mx, 60 % of the maximum)",
        "Sinking scale (Sk, the whole maximum)",
        "Show cannon balls",
        "Show percent",
        "Show blocks or rows",
        "Report with the template",
        "Option 7 (unused)",
        "Short report",
        "Option 9 (unused)",
        "Option 10 (unused)"};
    // Options count from 1, the array from 0: 3 gives "Show cannon balls", 11 an empty view.
    return k >= 1 && k <= 10 ? kNames[static_cast<std::size_t>(k - 1)] : std::string_view();
}

}  // namespace brine
