// What assistive technology and automation see of the window: every control that shows, with
// its name, role and hint, in reading order, and what it shows now. Both windows expose this one
// table through their system's accessibility interface; neither names a control itself.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "action/PlayerAction.h"
#include "face/FormControls.h"
#include "model/BattleState.h"

namespace brine {

// The gauges are painted into the background picture; they are parts of it, not controls.
enum class AccessibleKind { Picture, Label, Shape, List, Gauge };
enum class GaugeId { Home, Enemy };

enum class AccessibleRole { Graphic, PushButton, StaticText, ProgressBar, ComboBox };

struct AccessibleControl {
    AccessibleKind kind;
    int id;  // the PictureId, LabelId, ShapeId, ListId or GaugeId, by kind
    AccessibleRole role;
    std::string_view name;         // a button's is its action's button name
    std::string_view description;  // a button's or list's is its hint
    // What a reader is told it cannot change: everything but the buttons, which act.
    bool readOnly = true;
};

// Every control the player can see, in the order a reader reads them: the lists, the figures,
// the gauges, the buttons, then the pictures and bars that only look.
std::span<const AccessibleControl> AccessibleControls();

// Where the control stands in that table: the windows number and tag their controls by it.
std::size_t AccessibleIndex(const AccessibleControl& control);

// The entry of that control; none for the hidden pictures the gauges are drawn from.
const AccessibleControl* AccessibleOf(AccessibleKind kind, int id);

// Where the control is, in the face's pixels.
PixelRect AccessiblePlace(const AccessibleControl& control);

// The action a button's press runs; none for anything that is no button.
std::optional<PlayerAction> AccessibleAction(const AccessibleControl& control);

struct AccessibleReading {
    std::string text;  // "" for controls that only look or act
    // Gauges: the percent of the sinking maximum the gauge shows, cut to a whole number.
    std::optional<std::int64_t> percent;
    bool operator==(const AccessibleReading&) const = default;
};

// What the control shows now: a figure's or list's text as shown, a gauge's damage as percent
// of the sinking maximum and of the melee maximum (60 % of it).
AccessibleReading ReadingOf(const AccessibleControl& control, const BattleState& state,
                            const FormControls& form);

}  // namespace brine
