/*
 * Fills a picture with light pixels, then paints one block of scale × scale dark pixels for each
 * dark module, shifted inward by the quiet zone.
 */
#include "face/QrPicture.h"

namespace brine {

namespace {

constexpr int kQuietModules = 4;
constexpr std::uint32_t kDark = 0xff000000;
constexpr std::uint32_t kLight = 0xffffffff;

}  // namespace

PixelPicture QrPicture(const QrModules& modules, int scale) {
    PixelPicture picture;
    // A grid whose flag count is not size × size gives the empty picture, so the indexing below
    // stays inside both vectors.
    if (modules.size <= 0 || scale <= 0 ||
        modules.dark.size() != static_cast<std::size_t>(modules.size * modules.size)) {
        return picture;
    }
    // The quiet zone is added on both sides: 21 modules at scale 4 give (21 + 8) * 4 = 116 pixels.
    const int side = (modules.size + 2 * kQuietModules) * scale;
    picture.width = side;
    picture.height = side;
    picture.pixels.assign(static_cast<std::size_t>(side * side), kLight);
    for (int y = 0; y < modules.size; ++y) {
        for (int x = 0; x < modules.size; ++x) {
            if (!modules.dark[static_cast<std::size_t>(y * modules.size + x)]) {
                continue;
            }
            for (int dy = 0; dy < scale; ++dy) {
                const int row = (y + kQuietModules) * scale + dy;
                for (int dx = 0; dx < scale; ++dx) {
                    const int column = (x + kQuietModules) * scale + dx;
                    picture.pixels[static_cast<std::size_t>(row * side + column)] = kDark;
                }
            }
        }
    }
    return picture;
}

}  // namespace brine
