#include "battle/VesselSelection.h"

#include "model/IntegerText.h"
#include "io/WorkDir.h"

namespace brine {

namespace {

constexpr int kPortraitField = 4;
constexpr int kMaxDamageField = 5;
constexpr int kRamDamageField = 6;
constexpr int kCannonClassField = 13;

// "S", "M" and "L" give classes 1 to 3; any other cell leaves the class as it was.
void SetCannonClass(std::int32_t& cannonClass, const std::string& cell) {
    if (cell == "S") {
        cannonClass = 1;
    }
    if (cell == "M") {
        cannonClass = 2;
    }
    if (cell == "L") {
        cannonClass = 3;
    }
}

}  // namespace

void VesselSelection::Poll() {
    if (poll_) {
        poll_();
    }
}

int VesselSelection::SelectedRow(ListId list) const {
    return table_.RowOfListPosition(form_.ListPosition(list));
}

void VesselSelection::LoadPortrait(PictureId picture, int row) {
    form_.LoadPicture(picture,
                      PathIn(state_.WorkDir, "images/" + table_.Field(row, kPortraitField)));
}

void VesselSelection::RedrawAndRefresh() {
    gauges_.Image13Click();
    gauges_.Image14Click();
    state_.DisplayClamp();
    readouts_.RefreshHomeReadout(state_.ShownHomeDamage);
    readouts_.RefreshEnemyReadout();
    readouts_.RefreshScaleFigures();
}

void VesselSelection::ComboBox1Change() {
    Poll();
    const int row = SelectedRow(ListId::ComboBox1);
    if (row == 0) {
        return;  // an empty list: no vessel to take figures from
    }
    BattleState& s = state_;
    const Extended oldRockDamage = Multiply(s.HomeRocks, Multiply(s.HomeMax, kRockShare));
    SetCannonClass(s.HomeCannonClass, table_.Field(row, kCannonClassField));
    s.HomeMax = StrToInt(table_.Field(row, kMaxDamageField));
    s.EnemyBallDamage = s.HomeCannonClass + 1;
    s.EnemyRamDamage = StrToInt(table_.Field(row, kRamDamageField));
    LoadPortrait(PictureId::Image2, row);
    s.HomeDamage =
        (s.HomeDamage - oldRockDamage) + Multiply(s.HomeRocks, Multiply(s.HomeMax, kRockShare));
    s.EnemyDamage = s.DamageFromCounters(Ship::Enemy);
    s.HoldEnemyAtMaximum();
    if (!(s.HomeDamage >= 0)) {
        s.HomeDamage = 0;
    }
    if (!(s.EnemyDamage >= 0)) {
        s.EnemyDamage = 0;
    }
    RedrawAndRefresh();
    s.HomeVesselName = form_.ListText(ListId::ComboBox1);
    dataFile_.StoreOwnVessel();
}

void VesselSelection::ComboBox2Change() {
    Poll();
    const int row = SelectedRow(ListId::ComboBox2);
    if (row == 0) {
        return;
    }
    BattleState& s = state_;
    const Extended oldHitAndRamDamage =
        Multiply(s.HomeHits, s.HomeBallDamage) + Multiply(s.HomeRams, s.HomeRamDamage);
    SetCannonClass(s.EnemyCannonClass, table_.Field(row, kCannonClassField));
    s.EnemyMax = StrToInt(table_.Field(row, kMaxDamageField));
    s.HomeBallDamage = s.EnemyCannonClass + 1;
    s.HomeRamDamage = StrToInt(table_.Field(row, kRamDamageField));
    LoadPortrait(PictureId::Image3, row);
    s.HomeDamage = Multiply(s.HomeHits, s.HomeBallDamage) + (s.HomeDamage - oldHitAndRamDamage) +
                   Multiply(s.HomeRams, s.HomeRamDamage);
    s.EnemyDamage = s.DamageFromCounters(Ship::Enemy);
    if (!(s.HomeDamage >= 0)) {
        s.HomeDamage = 0;
    }
    s.HoldEnemyAtMaximum();
    if (!(s.EnemyDamage >= 0)) {
        s.EnemyDamage = 0;
    }
    RedrawAndRefresh();
    dataFile_.StoreEnemyVessel();
}

}  // namespace brine
