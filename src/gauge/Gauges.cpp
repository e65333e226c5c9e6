#include "gauge/Gauges.h"

namespace brine {

void Gauges::Image13Click() {
    state_.DisplayClamp();
    Redraw(state_.ShownHomeDamage, state_.HomeMax, 0, ShapeId::Shape1, state_.HomeBlocks,
           state_.HomeRows);
}

void Gauges::Image14Click() {
    Redraw(state_.EnemyDamage, state_.EnemyMax, kEnemyGaugeOffset, ShapeId::Shape2,
           state_.EnemyBlocks, state_.EnemyRows);
}

void Gauges::Redraw(Extended damage, Extended maximum, int dx, ShapeId bar, std::int32_t& blocks,
                    std::int32_t& rows) {
    const Extended percent = PercentOf(damage, maximum);
    const PictureId board = state_.SwordFightMode ? PictureId::Image13 : PictureId::Image22;
    form_.CopyRect(PictureId::Image1, Shifted(kBoardRect, dx), board, kBoardSource);
    if (state_.SwordFightMode) {
        const SwordFightPlan plan = PlanSwordFight(percent);
        blocks = 0;
        for (int block = 1; block <= plan.blocks; ++block) {
            form_.CopyRect(PictureId::Image1, Shifted(BlockCell(block), dx), PictureId::Image14,
                           kBlockSource);
            ++blocks;
        }
        form_.SetShape(bar, plan.bar.height, plan.bar.top);
    } else {
        const RumblePlan plan = PlanRumble(percent);
        rows = 0;
        for (int row = 1; row <= plan.rows; ++row) {
            const RowLook look = plan.looks[static_cast<std::size_t>(row - 1)];
            form_.CopyRect(PictureId::Image1, Shifted(RumbleRow(row), dx),
                           look == RowLook::Plain ? PictureId::Image21 : PictureId::Image20,
                           kRowSource);
            ++rows;
        }
        form_.SetShape(bar, 0, 32);
    }
}

void Gauges::Image4MouseUp() {
    state_.SwordFightMode = true;
    form_.AssignPicture(PictureId::Image4, PictureId::Image16);
    form_.AssignPicture(PictureId::Image5, PictureId::Image17);
    form_.SetPictureVisible(PictureId::Image4, true);
    Image13Click();
    Image14Click();
}

void Gauges::Image5MouseUp() {
    state_.SwordFightMode = false;
    form_.AssignPicture(PictureId::Image4, PictureId::Image15);
    form_.AssignPicture(PictureId::Image5, PictureId::Image18);
    form_.SetPictureVisible(PictureId::Image5, true);
    Image13Click();
    Image14Click();
}

}  // namespace brine
