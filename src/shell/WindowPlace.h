// Where the window is and how it looks: the rules of both windows' placement and scale.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <string>

namespace brine {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The window's whole look, as one value: the windows apply it as it is and keep none of it.
struct WindowLook {
    WindowLook() = default;
    // What the player chose; the rest as a tally in plain sight has it.
    WindowLook(bool onTop, int percent, int times)
        : stayOnTop(onTop), opacity(percent), zoom(times) {}

    bool stayOnTop = true;
    int opacity = 100;        // percent, the fade of a dimmed tally included
    int zoom = 1;             // the face enlarged pixel for pixel
    bool takesClicks = true;  // false: every click, wheel and hover reaches the window below
    // Where the window's client area goes, when the core moves it; none: where it is.
    std::optional<ScreenPoint> place;
    bool operator==(const WindowLook&) const = default;
};

// The zooms and opacities the menu offers.
inline constexpr int kLargestZoom = 3;
inline constexpr std::array<int, 4> kOpacities{100, 85, 70, 50};

// A moved window's place is kept once it has rested this long: a drag writes once.
inline constexpr std::chrono::milliseconds kPlaceSaveDelay{500};

// Whether a remembered place is on a screen now: the point a little inside the window's corner
// must be, so that the window can be grabbed there.
bool OnScreen(ScreenPoint place, std::span<const ScreenRect> screens);

// Where a note of `width` × `height` beside the tally (its frame `tally`) goes: under it, left
// edges even; above it when the screen has no room below; moved in from the screen's sides.
// The screen is the one holding the tally's top left corner, else the first.
ScreenPoint NotePlace(const ScreenRect& tally, int width, int height,
                      std::span<const ScreenRect> screens);

// The whole factor a desktop scale is shown at: the face is pixel art enlarged pixel for pixel,
// so a fraction would make its rows and stripes uneven. Halves go up (1.5 gives 2, 1.25 gives
// 1); anything not a number above 0 gives 1, and no more than 16.
int WholeScale(double scale);
// The same for a scale written as text (QT_SCALE_FACTOR).
int WholeScale(const char* scale);

// The text the settings file holds for a place, and back: "@Point(250 150)".
std::string PlaceText(ScreenPoint place);
std::optional<ScreenPoint> PlaceOfText(std::string_view text);

}  // namespace brine
