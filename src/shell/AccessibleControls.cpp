#include "shell/AccessibleControls.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "face/FormLayout.h"
#include "gauge/GaugePlan.h"
#include "io/BrineError.h"

namespace brine {

namespace {

using K = AccessibleKind;
using R = AccessibleRole;

// The id loses its enum type here, so a number means something only together with its kind;
// lookups have to compare both.
constexpr int I(auto id) {
    return static_cast<int>(id);
}

// Buttons and lists are named here in the order they are read; their hints, and the buttons'
// names, come from the form's table and the action table.
constexpr std::array kControls{
    AccessibleControl{K::List, I(ListId::ComboBox1), R::ComboBox, "Your vessel", ""},
    AccessibleControl{K::List, I(ListId::ComboBox2), R::ComboBox, "Enemy vessel", ""},
    AccessibleControl{K::Label, I(LabelId::Label1), R::StaticText, "Your ship's damage",
                      "Your ship's damage, in the unit the options choose."},
    AccessibleControl{K::Label, I(LabelId::Label2), R::StaticText, "Enemy ship's damage",
                      "The enemy ship's damage, in the unit the options choose."},
    AccessibleControl{
        K::Label, I(LabelId::Label3), R::StaticText, "Your ship's scale",
        "The balls your ship can take: to its melee maximum (Mx) or to sinking (Sk)."},
    AccessibleControl{K::Label, I(LabelId::Label4), R::StaticText, "Enemy ship's scale",
                      "The balls the enemy can take: to its melee maximum (Mx) or to sinking "
                      "(Sk). A double click reads the data file again."},
    AccessibleControl{K::Gauge, I(GaugeId::Home), R::ProgressBar, "Your ship's gauge",
                      "Your ship's damage: percent of its sinking maximum, and of its melee "
                      "maximum (60 % of it)."},
    AccessibleControl{K::Gauge, I(GaugeId::Enemy), R::ProgressBar, "Enemy ship's gauge",
                      "The enemy's damage: percent of its sinking maximum, and of its melee "
                      "maximum (60 % of it)."},
    AccessibleControl{K::Picture, I(PictureId::Image7), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image8), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image9), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image10), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image11), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image19), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image23), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image12), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image6), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image4), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image5), R::PushButton, "", "", false},
    AccessibleControl{K::Picture, I(PictureId::Image2), R::Graphic, "Your vessel's portrait",
                      "The vessel chosen in your list."},
    AccessibleControl{K::Picture, I(PictureId::Image3), R::Graphic, "Enemy vessel's portrait",
                      "The vessel chosen in the enemy's list."},
    AccessibleControl{K::Shape, I(ShapeId::Shape1), R::Graphic, "Your gauge's bar past 60 %",
                      "Grows as your ship's damage goes past its melee maximum."},
    AccessibleControl{K::Shape, I(ShapeId::Shape2), R::Graphic, "Enemy gauge's bar past 60 %",
                      "Grows as the enemy's damage goes past its melee maximum."},
    AccessibleControl{K::Picture, I(PictureId::Image1), R::Graphic, "Boarding boards",
                      "The face of the tally, with both gauges painted into it."},
};

// Gauges do not get this far: the table gives both a description, and AccessiblePlace answers for
// them before asking for a layout. Their case is there so that the switch names each kind.
ControlKind LayoutKind(AccessibleKind kind) {
    switch (kind) {
        case K::Picture:
            return ControlKind::Picture;
        case K::Label:
            return ControlKind::Label;
        case K::Shape:
            return ControlKind::Shape;
        case K::List:
        case K::Gauge:
            break;
    }
    return ControlKind::List;
}

// The search result is dereferenced without a test, so a control passed here needs a row of the
// same kind and id in FormLayout(). The reference returned points at that row, which must live on
// after the local `layout` is gone.
const ControlSpec& LayoutOf(const AccessibleControl& control) {
    const ControlKind kind = LayoutKind(control.kind);
    const auto layout = FormLayout();
    return *std::ranges::find_if(
        layout, [&](const ControlSpec& c) { return c.kind == kind && c.id == control.id; });
}

std::vector<AccessibleControl> Completed() {
    std::vector<AccessibleControl> controls(kControls.begin(), kControls.end());
    for (AccessibleControl& control : controls) {
        // An action's button name replaces whatever the table holds, while a description is filled
        // in only where the table leaves it empty. A new button therefore needs an action, or it
        // stays without a name. Nothing called in this loop may use AccessibleControls(), whose
        // static is still being initialised from here.
        if (const std::optional<PlayerAction> action = AccessibleAction(control)) {
            control.name = InfoOf(*action).buttonName;
        }
        if (control.description.empty()) {
            control.description = LayoutOf(control).text;
        }
    }
    return controls;
}

// Cut to a whole number; a figure beyond 64 bits reads as the nearest that is not.
std::int64_t WholePercent(Extended percent) {
    // The limit is half the 64-bit range, 4611686018427387903, applied before Truncate because
    // Truncate treats a value out of range as an error. A percent of 1e30 reads as that limit.
    constexpr auto kMost = static_cast<Extended>(std::numeric_limits<std::int64_t>::max() / 2);
    return Truncate(std::clamp(percent, -kMost, kMost));
}

// A figure too large to work with reads as nothing rather than ending the reader's question.
AccessibleReading GaugeReading(Extended damage, Extended maximum) try {
    // Clamping covers only a finished percent. The arithmetic before it can still overflow and
    // throw, which is what the handler below is for.
    const std::int64_t sinking = WholePercent(PercentOf(damage, maximum));
    const std::int64_t melee = WholePercent(MeleePercentOf(damage, maximum));
    // Damage 50 of 100 reads "50% of the sinking maximum, 83% of the melee maximum" with the
    // number 50, since 50 / 60 × 100 is cut to 83. The number is not capped at 100, and a maximum
    // of 0 reads as 0 in both places.
    return {std::to_string(sinking) + "% of the sinking maximum, " + std::to_string(melee) +
                "% of the melee maximum",
            sinking};
} catch (const BrineError&) {
    // Neither text nor number, the same answer as for a control that has no reading.
    return {};
}

}  // namespace

// Built at the first call, with the language ensuring that one thread does it. The vector is const
// from then on, so the span and pointers to its elements stay valid while the program runs.
std::span<const AccessibleControl> AccessibleControls() {
    static const std::vector<AccessibleControl> controls = Completed();
    return controls;
}

// Pointer subtraction, defined only for an element of the table itself. A copy with equal fields
// has another address and gives no usable index.
std::size_t AccessibleIndex(const AccessibleControl& control) {
    return static_cast<std::size_t>(&control - AccessibleControls().data());
}

// Null when the table has no such control, so the result needs a test before use. What it does
// return can go straight to AccessibleIndex.
const AccessibleControl* AccessibleOf(AccessibleKind kind, int id) {
    for (const AccessibleControl& control : AccessibleControls()) {
        if (control.kind == kind && control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

PixelRect AccessiblePlace(const AccessibleControl& control) {
    if (control.kind == K::Gauge) {
        return Shifted(kBoardRect, control.id == I(GaugeId::Enemy) ? kEnemyGaugeOffset : 0);
    }
    return AreaOf(LayoutOf(control));
}

// The kind is tested before the cast, since the id of a list or label read as a PictureId could
// name an unrelated picture. Only the kind and id are used, which lets Completed call this on
// entries that have no name yet.
std::optional<PlayerAction> AccessibleAction(const AccessibleControl& control) {
    if (control.kind != K::Picture) {
        return std::nullopt;
    }
    return ActionOfButton(static_cast<PictureId>(control.id));
}

// Labels and lists answer with the text the form shows now and no number; only gauges give a
// number as well. Pictures and shapes fall through to an empty reading, leaving just their name
// and description to be read.
AccessibleReading ReadingOf(const AccessibleControl& control, const BattleState& state,
                            const FormControls& form) {
    switch (control.kind) {
        case K::Label:
            return {form.Caption(static_cast<LabelId>(control.id)), std::nullopt};
        case K::List:
            return {form.ListText(static_cast<ListId>(control.id)), std::nullopt};
        case K::Gauge:
            // Each gauge as it is painted: the own from the clamped damage, the enemy's not.
            return control.id == I(GaugeId::Home)
                       ? GaugeReading(state.ShownHomeDamage, state.Home.Max)
                       : GaugeReading(state.Enemy.Damage, state.Enemy.Max);
        case K::Picture:
        case K::Shape:
            break;
    }
    return {};
}

}  // namespace brine
