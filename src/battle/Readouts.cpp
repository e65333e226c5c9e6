#include "battle/Readouts.h"

#include <cmath>

#include "model/TenthsText.h"

namespace brine {

void Readouts::RefreshReadout(LabelId label, Extended damage, Extended ballDamage, Extended maximum,
                              int blocks) {
    if (state_.Has(Option::ShowBalls)) {
        form_.SetCaption(label, TenthsText(Divide(damage, ballDamage)));
    }
    if (state_.Has(Option::ShowPercent) && state_.Has(Option::SinkScale)) {
        form_.SetCaption(label, std::to_string(Truncate(PercentOf(damage, maximum))) + "%");
    }
    if (state_.Has(Option::ShowPercent) && state_.Has(Option::MeleeScale)) {
        form_.SetCaption(label, std::to_string(Truncate(MeleePercentOf(damage, maximum))) + "%");
    }
    if (state_.Has(Option::ShowBlocks)) {
        form_.SetCaption(label, std::to_string(blocks));
    }
}

void Readouts::RefreshHomeReadout(Extended homeDamage) {
    RefreshReadout(LabelId::Label1, homeDamage, state_.HomeBallDamage, state_.HomeMax,
                   state_.HomeBlocks);
}

void Readouts::RefreshEnemyReadout() {
    RefreshReadout(LabelId::Label2, state_.EnemyDamage, state_.EnemyBallDamage, state_.EnemyMax,
                   state_.EnemyBlocks);
}

void Readouts::RefreshScaleFigures() {
    const BattleState& s = state_;
    if (s.Has(Option::MeleeScale)) {
        form_.SetCaption(
            LabelId::Label3,
            "Mx:" + TenthsText(Divide(Multiply(s.HomeMax, kMeleeShare), s.HomeBallDamage)));
        form_.SetCaption(
            LabelId::Label4,
            "Mx:" + TenthsText(Divide(Multiply(s.EnemyMax, kMeleeShare), s.EnemyBallDamage)));
    }
    if (s.Has(Option::SinkScale)) {
        form_.SetCaption(LabelId::Label3, "Sk:" + TenthsText(Divide(s.HomeMax, s.HomeBallDamage)));
        form_.SetCaption(LabelId::Label4,
                         "Sk:" + TenthsText(Divide(s.EnemyMax, s.EnemyBallDamage)));
    }
}

void Readouts::ShowZeroReadouts() {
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
