/*
 * Walks the module grid two rows at a time, through a lookup that also answers for the quiet zone,
 * so the loop has no border case.
 */
#include "face/QrText.h"

namespace brine {

namespace {

constexpr int kQuietModules = 4;

}  // namespace

std::string QrText(const QrModules& modules) {
    const int size = modules.size;
    if (size <= 0 || modules.dark.size() != static_cast<std::size_t>(size * size)) {
        return {};
    }
    const auto light = [&](int x, int y) {
        x -= kQuietModules;
        y -= kQuietModules;
        return x < 0 || y < 0 || x >= size || y >= size ||
               !modules.dark[static_cast<std::size_t>(y * size + x)];
    };
    const int side = size + 2 * kQuietModules;
    std::string text;
    for (int y = 0; y < side; y += 2) {
        text += "\x1b[97;40m";
        for (int x = 0; x < side; ++x) {
            const bool top = light(x, y);
            // An odd size gives an odd side: 21 modules make 29 rows, so the last line starts at
            // row 28 and leaves its lower half as background.
            const bool bottom = y + 1 < side ? light(x, y + 1) : false;
            text += top && bottom ? "\u2588" : top ? "\u2580" : bottom ? "\u2584" : " ";
        }
        text += "\x1b[0m\n";
    }
    return text;
}

}  // namespace brine
