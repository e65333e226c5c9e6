/*
 * Places windows and picks a whole scale by arithmetic on the values passed in, and turns a place
 * into text and back. It keeps no state, so the functions can be called in any order. OnScreen and
 * NotePlace both find a screen through ScreenAt, which leaves out a screen's right and bottom
 * edges, so a point where two screens meet belongs to one of them.
 */
#include "shell/WindowPlace.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace brine {

namespace {

// The screen that holds the point; none when no screen does. In 64 bits: a place read from the
// settings may be any 32-bit number.
const ScreenRect* ScreenAt(std::int64_t x, std::int64_t y, std::span<const ScreenRect> screens) {
    for (const ScreenRect& s : screens) {
        if (x >= s.left && y >= s.top && x < std::int64_t{s.left} + s.width &&
            y < std::int64_t{s.top} + s.height) {
            return &s;
        }
    }
    return nullptr;
}

}  // namespace

bool OnScreen(ScreenPoint place, std::span<const ScreenRect> screens) {
    constexpr std::int64_t kInside = 16;
    // Added in 64 bits, so a place near the largest int does not overflow.
    return ScreenAt(std::int64_t{place.x} + kInside, std::int64_t{place.y} + kInside, screens) !=
           nullptr;
}

ScreenPoint NotePlace(const ScreenRect& tally, int width, int height,
                      std::span<const ScreenRect> screens) {
    constexpr int kGap = 4;
    ScreenPoint place{tally.left, tally.top + tally.height + kGap};
    const ScreenRect* screen = ScreenAt(tally.left, tally.top, screens);
    if (screen == nullptr && !screens.empty()) {
        screen = &screens.front();
    }
    if (screen == nullptr) {
        return place;
    }
    const int bottom = screen->top + screen->height;
    // With a screen from 0 to 1080, a tally at 1000 of height 60 and a note of height 40, below
    // would be 1064 to 1104, so the note goes to 1000 - 4 - 40 = 956.
    if (place.y + height > bottom && tally.top - kGap - height >= screen->top) {
        place.y = tally.top - kGap - height;
    }
    // The outer max wins: a note larger than the screen keeps its top left corner visible and runs
    // over the far edge.
    place.y = std::max(screen->top, std::min(place.y, bottom - height));
    place.x = std::max(screen->left, std::min(place.x, screen->left + screen->width - width));
    return place;
}

int WholeScale(double scale) {
    // Tested before rounding, as lround has no defined result for a NaN or a value too large for
    // it.
    if (!std::isfinite(scale) || scale <= 0 || scale > 16) {
        return 1;
    }
    return std::max(1, static_cast<int>(std::lround(scale)));
}

int WholeScale(const char* scale) {
    if (scale == nullptr) {
        return 1;
    }
    char* end = nullptr;
    const double value = std::strtod(scale, &end);
    // Text with no number, or with anything after it ("1.5x"), gives 1.
    return end == scale || *end != '\0' ? 1 : WholeScale(value);
}

std::string PlaceText(ScreenPoint place) {
    return "@Point(" + std::to_string(place.x) + " " + std::to_string(place.y) + ")";
}

std::optional<ScreenPoint> PlaceOfText(std::string_view text) {
    constexpr std::string_view kStart = "@Point(";
    if (!text.starts_with(kStart) || !text.ends_with(')')) {
        return std::nullopt;
    }
    // Cannot underflow: the start ends in '(' and the text in ')', so at least both are there.
    // "@Point(250 150)" leaves "250 150".
    text = text.substr(kStart.size(), text.size() - kStart.size() - 1);
    const std::size_t space = text.find(' ');
    ScreenPoint place;
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const auto x = std::from_chars(text.data(), text.data() + space, place.x);
    const auto y = std::from_chars(text.data() + space + 1, text.data() + text.size(), place.y);
    // Each number must fill its whole side of the space; a second space, a stray letter or a value
    // beyond int gives none.
    if (x.ec != std::errc() || x.ptr != text.data() + space || y.ec != std::errc() ||
        y.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return place;
}

}  // namespace brine
