/*
 * Writes the captions of four labels from the battle's state and the display options.
 * RefreshReadout does the work for both damage readouts, and the two public refreshes only choose
 * the label, the damage and the ship. The options are tested one after another without an else, so
 * when several are on, the last caption set stays.
 */
#include "battle/Readouts.h"

#include <cmath>

#include "model/TenthsText.h"

namespace brine {

void Readouts::RefreshReadout(LabelId label, Extended damage, const ShipFigures& ship) {
    if (state_.Has(Option::ShowBalls)) {
        form_.SetCaption(label, TenthsText(Divide(damage, ship.BallDamage)));
    }
    // Percent needs a scale option beside it: with ShowPercent alone, neither this case nor the
    // next sets a caption.
    if (state_.Has(Option::ShowPercent) && state_.Has(Option::SinkScale)) {
        form_.SetCaption(label, std::to_string(Truncate(PercentOf(damage, ship.Max))) + "%");
    }
    if (state_.Has(Option::ShowPercent) && state_.Has(Option::MeleeScale)) {
        form_.SetCaption(label, std::to_string(Truncate(MeleePercentOf(damage, ship.Max))) + "%");
    }
    if (state_.Has(Option::ShowBlocks)) {
        form_.SetCaption(label, std::to_string(ship.Blocks));
    }
}

void Readouts::RefreshHomeReadout(Extended homeDamage) {
    RefreshReadout(LabelId::Label1, homeDamage, state_.Home);
}

void Readouts::RefreshEnemyReadout() {
    RefreshReadout(LabelId::Label2, state_.Enemy.Damage, state_.Enemy);
}

void Readouts::RefreshScaleFigures() {
    // Holds pointers to the ships, so that neither is copied with its log. With both scale options
    // on, "Sk:" replaces "Mx:".
    for (const auto& [label, ship] :
         {std::pair{LabelId::Label3, &state_.Home}, std::pair{LabelId::Label4, &state_.Enemy}}) {
        if (state_.Has(Option::MeleeScale)) {
            form_.SetCaption(label, "Mx:" + TenthsText(Divide(Multiply(ship->Max, kMeleeShare),
                                                              ship->BallDamage)));
        }
        if (state_.Has(Option::SinkScale)) {
            form_.SetCaption(label, "Sk:" + TenthsText(Divide(ship->Max, ship->BallDamage)));
        }
    }
}

void Readouts::ShowZeroReadouts() {
    // Asks for no scale option, unlike RefreshReadout.
    if (state_.Has(Option::ShowPercent)) {
        form_.SetCaption(LabelId::Label1, "0%");
        form_.SetCaption(LabelId::Label2, "0%");
    }
    if (state_.Has(Option::ShowBalls)) {
        form_.SetCaption(LabelId::Label1, "0.0");
        form_.SetCaption(LabelId::Label2, "0.0");
    }
    if (state_.Has(Option::ShowBlocks)) {
        form_.SetCaption(LabelId::Label1, "0");
        form_.SetCaption(LabelId::Label2, "0");
    }
}

}  // namespace brine
