/*
 * Replaces a side's figures when another vessel is chosen and rescales the damage already tallied
 * to match. Both handlers poll first, find the table row, note the part of the home damage that
 * rests on the old figures, put in the new ones, rebuild both damages, redraw, and store to the
 * data file last. A vessel's cannon class and ram figure set the other side's BallDamage and
 * RamDamage, because each side holds what a blow against it costs.
 */
#include "battle/VesselSelection.h"

#include "io/WorkDir.h"
#include "model/IntegerText.h"

namespace brine {

namespace {

constexpr int kVesselNameField = 1;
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
    // Calling an empty std::function throws, so until SetPoll has been called the handlers go on
    // without a poll.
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
    gauges_.DrawHomeGauge();  // takes the display clamp the home readout shows
    gauges_.DrawEnemyGauge();
    readouts_.RefreshHomeReadout(state_.ShownHomeDamage);
    readouts_.RefreshEnemyReadout();
    readouts_.RefreshScaleFigures();
}

void VesselSelection::ChooseOwnVessel() {
    Poll();
    const int row = SelectedRow(ListId::ComboBox1);
    if (row == 0) {
        return;  // an empty list: no vessel to take figures from
    }
    BattleState& s = state_;
    // Must be taken before Max is replaced, so that the old rock share can be swapped for the new
    // one. With 40 damage, 10 of it from rocks, a doubled Max gives 40 - 10 + 20 = 50.
    const Extended oldRockDamage = Multiply(s.Home.Rocks, Multiply(s.Home.Max, kRockShare));
    SetCannonClass(s.Home.CannonClass, table_.Field(row, kCannonClassField));
    s.Home.Max = StrToInt(table_.Field(row, kMaxDamageField));
    s.Enemy.BallDamage = s.Home.CannonClass + 1;
    s.Enemy.RamDamage = StrToInt(table_.Field(row, kRamDamageField));
    LoadPortrait(PictureId::Image2, row);
    s.Home.Damage =
        (s.Home.Damage - oldRockDamage) + Multiply(s.Home.Rocks, Multiply(s.Home.Max, kRockShare));
    s.Enemy.Damage = s.Enemy.DamageFromCounters();
    s.HoldEnemyAtMaximum();
    // The swap can fall below zero when the damage was smaller than the old rock share: 5 - 10 + 2
    // = -3 becomes 0.
    if (!(s.Home.Damage >= 0)) {
        s.Home.Damage = 0;
    }
    if (!(s.Enemy.Damage >= 0)) {
        s.Enemy.Damage = 0;
    }
    RedrawAndRefresh();
    s.Home.VesselName = form_.ListText(ListId::ComboBox1);
    dataFile_.StoreOwnVessel();
}

void VesselSelection::ChooseEnemyVessel() {
    Poll();
    const int row = SelectedRow(ListId::ComboBox2);
    if (row == 0) {
        return;
    }
    BattleState& s = state_;
    // The vessel the list shows, kept with the battle: no rule reads the list back.
    s.Enemy.VesselName = table_.Field(row, kVesselNameField);
    // The hits and rams are priced at the old figures here and at the new ones below; the rest of
    // the home damage is kept. With 15 damage, 3 hits at 2 and 1 ram at 4 leave 5; at 4 a hit and
    // 6 a ram the total becomes 12 + 5 + 6 = 23.
    const Extended oldHitAndRamDamage =
        Multiply(s.Home.Hits, s.Home.BallDamage) + Multiply(s.Home.Rams, s.Home.RamDamage);
    SetCannonClass(s.Enemy.CannonClass, table_.Field(row, kCannonClassField));
    s.Enemy.Max = StrToInt(table_.Field(row, kMaxDamageField));
    s.Home.BallDamage = s.Enemy.CannonClass + 1;
    s.Home.RamDamage = StrToInt(table_.Field(row, kRamDamageField));
    LoadPortrait(PictureId::Image3, row);
    s.Home.Damage = Multiply(s.Home.Hits, s.Home.BallDamage) +
                    (s.Home.Damage - oldHitAndRamDamage) + Multiply(s.Home.Rams, s.Home.RamDamage);
    s.Enemy.Damage = s.Enemy.DamageFromCounters();
    if (!(s.Home.Damage >= 0)) {
        s.Home.Damage = 0;
    }
    s.HoldEnemyAtMaximum();
    if (!(s.Enemy.Damage >= 0)) {
        s.Enemy.Damage = 0;
    }
    RedrawAndRefresh();
    dataFile_.StoreOwnDamage();
}

}  // namespace brine
