// The window's controls in the order they are made: each is drawn above those before it. Both
// windows, on Linux and on Windows, are built from this one table; which pictures are buttons,
// and what they do, the table of the player's actions says (command/PlayerAction).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "face/FormControls.h"

namespace brine {

enum class ControlKind { Picture, Label, Shape, List };

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

struct ControlSpec {
    ControlKind kind;
    int id;  // the PictureId, LabelId, ShapeId or ListId, by kind
    int left;
    int top;
    int width;
    int height;
    std::string_view art;   // pictures: the built-in picture's name; "" for none
    std::string_view text;  // labels: the first caption; buttons and lists: the hint
    int pixelHeight = 0;    // labels and lists: the font's pixel height
    Colour colour{};        // labels: the text; shapes: the fill; lists: the background
    bool hidden = false;    // pictures made hidden
};

// The form's font, which the lists use too.
inline constexpr int kFormFontPixelHeight = 11;

inline constexpr int kFaceWidth = 213;
inline constexpr int kFaceHeight = 89;
// The panel that holds every control reaches 4 pixels below the window's client area.
inline constexpr int kPanelHeight = 93;
inline constexpr Colour kFaceBackground{0, 0, 0};

std::span<const ControlSpec> FormLayout();

// The part of the face a control covers.
PixelRect AreaOf(const ControlSpec& control);

// The vessel names a list holds before the start-up fills it from Config.txt.
std::span<const std::string_view> FormVesselNames();

// Where the window opens when the player has not placed it, as a point of the desktop.
inline constexpr int kFormLeft = 89;
inline constexpr int kFormTop = 59;

}  // namespace brine
