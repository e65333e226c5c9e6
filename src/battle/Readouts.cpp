#include "battle/Readouts.h"

#include <cmath>

namespace brine {

// Appended piece by piece: chained operator+ trips g++ 12's -Wrestrict at -O3 (a false
// warning that would break optimised builds under -Werror).
std::string TenthsText(Extended q) {
    std::string text;
    if (q < 0) {
        text.push_back('-');  // then the magnitude's text
        q = -q;
    }
    const std::int64_t whole = Truncate(q);
    const std::int64_t tenth = Truncate(Multiply(q - std::trunc(q), 10));
    text += std::to_string(whole);
    text += '.';
    text += std::to_string(tenth);
    return text;
}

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
