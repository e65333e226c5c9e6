/*
 * Checks what assistive technology is told about the window: which controls it meets, where they
 * lie and what the gauges say. The first test compares the AccessibleControls table with
 * FormLayout and AllPlayerActions, so a visible control or a button cannot be added without its
 * entry. The gauge cases put damage and a maximum into a BattleState and compare the text and
 * percent that ReadingOf makes of them.
 */
#include "shell/AccessibleControls.h"

#include <gtest/gtest.h>

#include <set>

#include "TestFace.h"
#include "face/FormLayout.h"

namespace brine {
namespace {

AccessibleKind KindOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Picture:
            return AccessibleKind::Picture;
        case ControlKind::Label:
            return AccessibleKind::Label;
        case ControlKind::Shape:
            return AccessibleKind::Shape;
        // List leaves the switch so that the function ends in a return; a kind without a case
        // would come out as List too.
        case ControlKind::List:
            break;
    }
    return AccessibleKind::List;
}

// A control added to the form shows; it must not reach a reader without a name.
TEST(AccessibleControls, EveryControlThatShowsHasOneNamedEntryAndEveryButtonItsAction) {
    std::set<std::string_view> names;
    for (const AccessibleControl& control : AccessibleControls()) {
        EXPECT_FALSE(control.name.empty());
        EXPECT_FALSE(control.description.empty()) << control.name;
        EXPECT_TRUE(names.insert(control.name).second) << control.name << " named twice";
        EXPECT_EQ(AccessibleAction(control).has_value(), control.role == AccessibleRole::PushButton)
            << control.name;
    }
    for (const ControlSpec& c : FormLayout()) {
        // Holds both ways: a control that shows needs an entry, and a hidden one must have none.
        EXPECT_EQ(AccessibleOf(KindOf(c.kind), c.id) != nullptr, !c.hidden)
            << "control " << static_cast<int>(c.kind) << "/" << c.id;
    }
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        // An action may have no button, and then there is no picture to look up.
        if (info.button) {
            const AccessibleControl* button =
                AccessibleOf(AccessibleKind::Picture, static_cast<int>(*info.button));
            // Ends the test on a missing entry, since the lines below dereference the pointer.
            ASSERT_NE(button, nullptr) << info.name;
            EXPECT_EQ(button->name, info.buttonName);
            EXPECT_EQ(AccessibleAction(*button), info.action);
        }
    }
    const AccessibleControl* own = AccessibleOf(AccessibleKind::Picture, 6);  // Image7
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name, "Your ship: hit by a ball");
    EXPECT_EQ(own->description, "Record a cannon ball hit on your own ship.");
}

TEST(AccessibleControls, TheGaugesSitOnTheirBoards) {
    const auto* home = AccessibleOf(AccessibleKind::Gauge, static_cast<int>(GaugeId::Home));
    const auto* enemy = AccessibleOf(AccessibleKind::Gauge, static_cast<int>(GaugeId::Enemy));
    ASSERT_TRUE(home && enemy);
    // The rectangles hold edges, not sizes: 66 - 41 and 171 - 146 both make a gauge 25 wide.
    EXPECT_EQ(AccessiblePlace(*home), (PixelRect{41, 3, 66, 63}));
    EXPECT_EQ(AccessiblePlace(*enemy), (PixelRect{146, 3, 171, 63}));
    const auto* reset = AccessibleOf(AccessibleKind::Picture, static_cast<int>(PictureId::Image12));
    EXPECT_EQ(AccessiblePlace(*reset), (PixelRect{92, 74, 121, 87}));
}

struct GaugeCase {
    const char* name;
    GaugeId gauge;
    Extended damage;
    Extended maximum;
    std::string text;
    // Percent of the sinking maximum, cut to a whole number; empty when the figure cannot be
    // worked out.
    std::optional<std::int64_t> percent;
};

class GaugeReadings : public testing::TestWithParam<GaugeCase> {};

// The own gauge reads the clamped damage it paints, the enemy's its damage as it stands.
TEST_P(GaugeReadings, ReadTheDamageAsPercentOfBothMaxima) {
    const GaugeCase& c = GetParam();
    BattleState state;
    (c.gauge == GaugeId::Home ? state.Home : state.Enemy).Max = c.maximum;
    state.Enemy.Damage = c.damage;
    state.Home.Damage = c.damage;
    // The own damage is set both raw and clamped to tell which one is read: 50 of 40 must give
    // 100, not 125. std::clamp needs a maximum that is not below 0.
    state.ShownHomeDamage = std::clamp(c.damage, Extended{0}, c.maximum);
    test::TestFace form;
    const AccessibleReading reading =
        ReadingOf(*AccessibleOf(AccessibleKind::Gauge, static_cast<int>(c.gauge)), state, form);
    EXPECT_EQ(reading.text, c.text);
    EXPECT_EQ(reading.percent, c.percent);
}

// The melee maximum is 60 percent of the sinking one, so damage 50 is 125 percent of 40 and 208
// percent of 24. A maximum of 0 reads as 0 percent. The last case divides to 1e4940, beyond the
// range of an 80-bit long double, and gives neither text nor percent.
INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeReadings,
    testing::Values(GaugeCase{"Untouched", GaugeId::Home, 0, 40,
                              "0% of the sinking maximum, 0% of the melee maximum", 0},
                    GaugeCase{"AtTheMeleeMaximum", GaugeId::Home, 24, 40,
                              "60% of the sinking maximum, 100% of the melee maximum", 60},
                    GaugeCase{"CutNotRounded", GaugeId::Enemy, 0.999L, 1,
                              "99% of the sinking maximum, 166% of the melee maximum", 99},
                    GaugeCase{"OwnAboveItsMaximumReadsClamped", GaugeId::Home, 50, 40,
                              "100% of the sinking maximum, 166% of the melee maximum", 100},
                    GaugeCase{"EnemyAboveItsMaximumAsItStands", GaugeId::Enemy, 50, 40,
                              "125% of the sinking maximum, 208% of the melee maximum", 125},
                    GaugeCase{"NoMaximum", GaugeId::Enemy, 5, 0,
                              "0% of the sinking maximum, 0% of the melee maximum", 0},
                    GaugeCase{"TooLargeToWorkWith", GaugeId::Enemy, 1e4930L, 1e-10L, "",
                              std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brine
