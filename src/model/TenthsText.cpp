#include "model/TenthsText.h"

#include <cmath>

namespace brine {

// Appended piece by piece: chained operator+ trips g++ 12's -Wrestrict at -O3 (a false
// warning that would break optimised builds under -Werror).
std::string TenthsText(Extended q) {
    std::string text;
    if (q < 0) {
        text.push_back('-');  // then the magnitude's text
        q = -q;
    }
    const std::int64_t whole = Truncate(q);
    const std::int64_t tenth = Truncate(Multiply(q - std::trunc(q), 10));
    text += std::to_string(whole);
    text += '.';
    text += std::to_string(tenth);
    return text;
}

}  // namespace brine
