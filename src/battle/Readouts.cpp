/*
 * Turns damage, maximum and ball damage into short texts and puts them into four labels, by the
 * options set in the state. The state is only read; a label for which no option applies keeps its
 * caption. Where a calculation throws, the text reached so far is shown before the exception goes
 * on.
 */
#include "battle/Readouts.h"

#include <cmath>
#include <optional>
#include <string>

#include "model/TenthsText.h"

namespace brine {

// Each step that applies replaces the text of the one before; the caption takes the last. A
// step that fails leaves the caption with the text of the step before it.
void Readouts::RefreshReadout(LabelId label, Extended damage, const ShipFigures& ship) {
    // Empty until a step applies, which tells "no text" from a text and leaves the caption alone.
    std::optional<std::string> text;
    const auto set = [&] {
        if (text) {
            form_.SetCaption(label, *text);
        }
    };
    try {
        if (state_.Has(Option::ShowBalls)) {
            text = TenthsText(Divide(damage, ship.BallDamage));
        }
        if (state_.Has(Option::ShowPercent) && state_.Has(Option::SinkScale)) {
            text = std::to_string(Truncate(PercentOf(damage, ship.Max))) + "%";
        }
        // Comes after the sink scale, so the melee percentage wins if both scales are set.
        if (state_.Has(Option::ShowPercent) && state_.Has(Option::MeleeScale)) {
            text = std::to_string(Truncate(MeleePercentOf(damage, ship.Max))) + "%";
        }
    } catch (...) {
        set();
        throw;
    }
    // Stands outside the try block, as it shows a counter and divides nothing.
    if (state_.Has(Option::ShowBlocks)) {
        text = std::to_string(ship.Blocks);
    }
    set();
}

void Readouts::RefreshHomeReadout(Extended homeDamage) {
    RefreshReadout(LabelId::Label1, homeDamage, state_.Home);
}

void Readouts::RefreshEnemyReadout() {
    RefreshReadout(LabelId::Label2, state_.Enemy.Damage, state_.Enemy);
}

void Readouts::RefreshScaleFigures() {
    for (const auto& [label, ship] :
         {std::pair{LabelId::Label3, &state_.Home}, std::pair{LabelId::Label4, &state_.Enemy}}) {
        std::optional<std::string> text;
        try {
            if (state_.Has(Option::MeleeScale)) {
                text =
                    "Mx:" + TenthsText(Divide(Multiply(ship->Max, kMeleeShare), ship->BallDamage));
            }
            // Replaces the "Mx:" text if both scales are set. A maximum of 30 with 2 per ball
            // makes 15 balls.
            if (state_.Has(Option::SinkScale)) {
                text = "Sk:" + TenthsText(Divide(ship->Max, ship->BallDamage));
            }
        } catch (...) {
            if (text) {
                form_.SetCaption(label, *text);
            }
            // Ends the loop as well: a failure for the home ship leaves Label4 as it was.
            throw;
        }
        if (text) {
            form_.SetCaption(label, *text);
        }
    }
}

void Readouts::ShowZeroReadouts() {
    const char* text = state_.Has(Option::ShowBlocks)    ? "0"
                       : state_.Has(Option::ShowBalls)   ? "0.0"
                       : state_.Has(Option::ShowPercent) ? "0%"
                                                         : nullptr;
    // Null when none of the three options is set; both captions then stay.
    if (text != nullptr) {
        form_.SetCaption(LabelId::Label1, text);
        form_.SetCaption(LabelId::Label2, text);
    }
}

}  // namespace brine
