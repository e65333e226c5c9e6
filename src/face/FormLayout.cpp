/*
 * Holds the form as constant data: a row for each control, with its place, art, text and colours,
 * and the vessel names. FormLayout hands out the rows in drawing order, and AreaOf turns a row's
 * place and size into the rectangle that FaceCanvas compares and draws in. The spans point into
 * tables that last as long as the program, so callers may keep them.
 */
#include "face/FormLayout.h"

#include <array>

namespace brine {

namespace {

using K = ControlKind;

// Shortens the rows: ControlSpec keeps its id as a plain int, and an enum class does not turn into
// one by itself.
constexpr int P(PictureId id) {
    return static_cast<int>(id);
}

// Shared by Label1 and both bars, so a change here recolours all three.
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kWhite{255, 255, 255};

// Row order is drawing order, not id order: Image1 fills the face and comes first, so it lies
// behind the rest, while Image4 comes after Label4. Find a row by kind and id, not by position.
// The art's name need not match the control either: Image4 has image15. Rows that end in 0, {},
// true pass the default height and colour only to reach the hidden flag. The array counts its own
// rows, but Face's arrays have fixed sizes, so a new id needs room there too.
constexpr std::array kControls{
    ControlSpec{K::Picture, P(PictureId::Image1), 0, 0, 213, 89, "image1", ""},
    ControlSpec{K::Label, static_cast<int>(LabelId::Label1), 70, 15, 34, 18, "", "00.0", 15, kCyan},
    ControlSpec{K::Label, static_cast<int>(LabelId::Label2), 109, 15, 34, 18, "", "00.0", 15, kRed},
    ControlSpec{K::Picture, P(PictureId::Image2), 4, 18, 33, 35, "", ""},
    ControlSpec{K::Picture, P(PictureId::Image3), 176, 18, 33, 35, "", ""},
    ControlSpec{K::Picture, P(PictureId::Image6), 90, 32, 33, 11, "image6",
                "Send score to PP vessel chat."},
    ControlSpec{K::Picture, P(PictureId::Image7), 69, 35, 17, 14, "image7",
                "Record a cannon ball hit on your own ship."},
    ControlSpec{K::Picture, P(PictureId::Image8), 127, 35, 17, 14, "image8",
                "Record a cannon ball hit on the enemy ship."},
    ControlSpec{K::Picture, P(PictureId::Image9), 69, 50, 17, 14, "image9",
                "Record a collision with rocks or the edge of the map on your own ship."},
    ControlSpec{K::Picture, P(PictureId::Image10), 127, 50, 17, 14, "image10",
                "Record a collision with rocks or the edge of the map on the enemy ship."},
    ControlSpec{K::Picture, P(PictureId::Image11), 88, 45, 37, 14, "image11",
                "Record a collsion between you and the enemy."},
    ControlSpec{K::Picture, P(PictureId::Image12), 92, 74, 29, 13, "image12", "Reset all damage."},
    ControlSpec{K::Picture, P(PictureId::Image13), 21, 0, 10, 8, "image13", "", 0, {}, true},
    ControlSpec{K::Picture, P(PictureId::Image14), 33, 4, 4, 5, "image14", "", 0, {}, true},
    ControlSpec{K::Shape, static_cast<int>(ShapeId::Shape1), 42, 32, 24, 1, "", "", 0, kCyan},
    ControlSpec{K::Shape, static_cast<int>(ShapeId::Shape2), 147, 32, 24, 1, "", "", 0, kCyan},
    ControlSpec{K::Picture, P(PictureId::Image19), 88, 61, 16, 11, "image19",
                "Repair one hit point worth of damage to your ship."},
    ControlSpec{K::Label, static_cast<int>(LabelId::Label3), 0, 52, 41, 14, "", "SF:00.0", 11,
                kWhite},
    ControlSpec{K::Label, static_cast<int>(LabelId::Label4), 172, 52, 41, 14, "", "SF:00.0", 11,
                kWhite},
    ControlSpec{K::Picture, P(PictureId::Image4), 68, 1, 16, 13, "image15",
                "Switch to sword fight mode."},
    ControlSpec{K::Picture, P(PictureId::Image5), 129, 1, 16, 13, "image17",
                "Switch to rumble mode."},
    ControlSpec{K::Picture, P(PictureId::Image16), 180, 1, 9, 13, "image16", "", 0, {}, true},
    ControlSpec{K::Picture, P(PictureId::Image15), 172, 1, 9, 13, "image15", "", 0, {}, true},
    ControlSpec{K::Picture, P(PictureId::Image17), 192, 1, 9, 13, "image17", "", 0, {}, true},
    ControlSpec{K::Picture, P(PictureId::Image18), 200, 1, 9, 13, "image18", "", 0, {}, true},
    ControlSpec{K::Picture, P(PictureId::Image20), 41, 12, 24, 5, "image20", "", 0, {}, true},
    ControlSpec{K::Picture, P(PictureId::Image21), 41, 4, 24, 5, "image21", "", 0, {}, true},
    ControlSpec{K::Picture, P(PictureId::Image22), 21, 8, 10, 8, "image22", "", 0, {}, true},
    ControlSpec{K::Picture, P(PictureId::Image23), 109, 61, 16, 11, "image23",
                "Repair one hit point worth of damage to the enemy."},
    ControlSpec{K::List, static_cast<int>(ListId::ComboBox1), 3, 66, 83, 21, "",
                "Select your vessel type.", kFormFontPixelHeight, Colour{0, 0, 128}},
    ControlSpec{K::List, static_cast<int>(ListId::ComboBox2), 127, 66, 83, 21, "",
                "Select the enemy vessel type.", kFormFontPixelHeight, Colour{128, 0, 0}},
};

// With the length fixed at seven, a name too many does not compile, while one too few leaves an
// empty name at the end.
constexpr std::array<std::string_view, 7> kVesselNames{
    "Sloop", "Cutter", "Merch Brig", "War Brig", "Merch Galleon", "War Frigate", "Grand Frigate"};

}  // namespace

std::span<const ControlSpec> FormLayout() {
    return kControls;
}

// Right and bottom come out exclusive: Image12 at 92, 74, sized 29 by 13, gives {92,74,121,87}, so
// its last column is 120.
PixelRect AreaOf(const ControlSpec& control) {
    return PixelRect{control.left, control.top, control.left + control.width,
                     control.top + control.height};
}

std::span<const std::string_view> FormVesselNames() {
    return kVesselNames;
}

}  // namespace brine
