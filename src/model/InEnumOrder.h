// Whether each row of a table stands at the place its enum value names, so that a row is found
// by its value alone; for a static_assert beside the table.
#pragma once

#include <array>
#include <cstddef>

namespace brine {

template <typename Row, std::size_t N, typename Enum>
constexpr bool InEnumOrder(const std::array<Row, N>& rows, Enum Row::*key) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].*key) != i) {
            return false;
        }
    }
    return true;
}

}  // namespace brine
