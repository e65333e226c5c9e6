/*
 * Paints both ships' damage gauges into Image1 by copying picture parts, the enemy's being the
 * home gauge shifted right. Both draw methods end in Draw, which turns the damage into a percent,
 * has a plan made for the current mode and copies the plan's cells. The two mode methods set the
 * shared SwordFightMode before they repaint both gauges, since Draw picks plan and pictures by
 * that flag.
 */
#include "gauge/Gauges.h"

namespace brine {

void Gauges::DrawHomeGauge() {
    state_.DisplayClamp();
    Draw(state_.ShownHomeDamage, state_.Home, 0, ShapeId::Shape1);
}

void Gauges::DrawEnemyGauge() {
    Draw(state_.Enemy.Damage, state_.Enemy, kEnemyGaugeOffset, ShapeId::Shape2);
}

void Gauges::Draw(Extended damage, ShipFigures& ship, int dx, ShapeId bar) {
    const Extended maximum = ship.Max;
    const Extended percent = PercentOf(damage, maximum);
    const PictureId board = state_.SwordFightMode ? PictureId::Image13 : PictureId::Image22;
    // The board goes down first and covers the previous drawing, so blocks or rows of a higher
    // damage do not stay behind. With dx 105 its left edge moves from 41 to 146.
    form_.CopyRect(PictureId::Image1, Shifted(kBoardRect, dx), board, kBoardSource);
    if (state_.SwordFightMode) {
        const SwordFightPlan plan = PlanSwordFight(percent);
        ship.Blocks = plan.blocks;  // the plan's count, which the readouts and the keeper read
        for (int block = 1; block <= plan.blocks; ++block) {
            form_.CopyRect(PictureId::Image1, Shifted(BlockCell(block), dx), PictureId::Image14,
                           kBlockSource);
        }
        form_.SetShape(bar, plan.bar.height, plan.bar.top);
    } else {
        const RumblePlan plan = PlanRumble(percent);
        ship.Rows = plan.rows;
        for (int row = 1; row <= plan.rows; ++row) {
            const RowLook look = plan.looks[static_cast<std::size_t>(row - 1)];
            form_.CopyRect(PictureId::Image1, Shifted(RumbleRow(row), dx),
                           look == RowLook::Plain ? PictureId::Image21 : PictureId::Image20,
                           kRowSource);
        }
        // Height 0 takes away the bar that the sword-fight mode may have left standing.
        form_.SetShape(bar, 0, 32);
    }
}

void Gauges::ShowSwordFightBoards() {
    state_.SwordFightMode = true;
    form_.AssignPicture(PictureId::Image4, PictureId::Image16);
    form_.AssignPicture(PictureId::Image5, PictureId::Image17);
    form_.SetPictureVisible(PictureId::Image4, true);
    DrawHomeGauge();
    DrawEnemyGauge();
}

void Gauges::ShowRumbleBoards() {
    state_.SwordFightMode = false;
    form_.AssignPicture(PictureId::Image4, PictureId::Image15);
    form_.AssignPicture(PictureId::Image5, PictureId::Image18);
    form_.SetPictureVisible(PictureId::Image5, true);
    DrawHomeGauge();
    DrawEnemyGauge();
}

}  // namespace brine
