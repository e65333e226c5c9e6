/*
 * Builds the padlock's pixels from rows of characters on the first call and returns that same
 * picture on later calls.
 */
#include "face/LockMark.h"

#include <array>
#include <string_view>

namespace brine {

const PixelPicture& LockMarkPicture() {
    // '#' the padlock's outline, 'o' its body, '.' nothing.
    static constexpr std::array<std::string_view, 9> kRows{
        "..###..", ".#...#.", ".#...#.", "#######", "#ooooo#",
        "#oo#oo#", "#oo#oo#", "#ooooo#", "#######",
    };
    static const PixelPicture mark = [] {
        PixelPicture p{kLockMarkArea.Width(), kLockMarkArea.Height(), {}};
        // Rows go in top first and must match kLockMarkArea: 9 rows of 7 characters for its 7 by 9
        // pixels.
        for (const std::string_view row : kRows) {
            for (const char c : row) {
                p.pixels.push_back(c == '#' ? 0xFF202020u : c == 'o' ? 0xFFE8C040u : 0u);
            }
        }
        return p;
    }();
    return mark;
}

}  // namespace brine
