/*
 * Turns each battle event into a change of the shared BattleState, then redraws gauges and
 * readouts, and adds to or trims the ships' logs. The recording handlers append a token; the undos
 * read the last token back to learn which counter to lower, then take both damages anew in
 * AfterRepair. Figures change before the drawing, and the home gauge is drawn before the home
 * readout.
 */
#include "battle/DamageEvents.h"

#include <algorithm>

#include "model/EventLog.h"

namespace brine {

void DamageEvents::AddDamage(Extended& damage, Extended maximum, std::int32_t& counter,
                             Extended amount) {
    // Tests the damage before the event: with a maximum of 100 and a damage of 95, a hit of 10 is
    // counted and gives 105; the next is not counted and gives 115.
    if (damage < maximum) {
        ++counter;
    }
    damage += amount;
}

// The home gauge's redraw, which every caller ran just before, took the display clamp.
void DamageEvents::RefreshHome() {
    readouts_.RefreshHomeReadout(state_.ShownHomeDamage);
}

void DamageEvents::RecordOwnHit() {
    BattleState& s = state_;
    AddDamage(s.Home.Damage, s.Home.Max, s.Home.Hits, s.Home.BallDamage);
    gauges_.DrawHomeGauge();
    RefreshHome();
    s.Home.Log += kOwnHitToken;
    dataFile_.StoreOwnEvent(kOwnHitToken);
}

void DamageEvents::RecordOwnRock() {
    BattleState& s = state_;
    AddDamage(s.Home.Damage, s.Home.Max, s.Home.Rocks, Multiply(s.Home.Max, kRockShare));
    gauges_.DrawHomeGauge();
    RefreshHome();
    s.Home.Log += kOwnRockToken;
    dataFile_.StoreOwnEvent(kOwnRockToken);
}

void DamageEvents::RecordEnemyHit() {
    BattleState& s = state_;
    AddDamage(s.Enemy.Damage, s.Enemy.Max, s.Enemy.Hits, s.Enemy.BallDamage);
    // Has to stand between the added damage and the drawing, as RefreshEnemyReadout takes
    // Enemy.Damage straight from the state.
    s.HoldEnemyAtMaximum();
    gauges_.DrawEnemyGauge();
    readouts_.RefreshEnemyReadout();
    s.Enemy.Log += kEnemyHitToken;
}

void DamageEvents::RecordEnemyRock() {
    BattleState& s = state_;
    AddDamage(s.Enemy.Damage, s.Enemy.Max, s.Enemy.Rocks, Multiply(s.Enemy.Max, kRockShare));
    s.HoldEnemyAtMaximum();
    gauges_.DrawEnemyGauge();
    readouts_.RefreshEnemyReadout();
    s.Enemy.Log += kEnemyRockToken;
}

void DamageEvents::RecordRam() {
    BattleState& s = state_;
    AddDamage(s.Home.Damage, s.Home.Max, s.Home.Rams, s.Home.RamDamage);
    AddDamage(s.Enemy.Damage, s.Enemy.Max, s.Enemy.Rams, s.Enemy.RamDamage);
    s.HoldEnemyAtMaximum();
    gauges_.DrawHomeGauge();
    gauges_.DrawEnemyGauge();
    RefreshHome();
    readouts_.RefreshEnemyReadout();
    // Raised before the token is built, so that this ram's token differs from the last one's. Both
    // logs get the same token, by which an undo on one side finds the ram in the other log.
    ++s.RamSerial;
    const std::string token = RamToken(s.RamSerial);
    s.Home.Log += token;
    s.Enemy.Log += token;
    dataFile_.StoreOwnEvent(token);
}

void DamageEvents::AfterRepair(std::string_view ownToken, bool everyOccurrence) {
    BattleState& s = state_;
    // Both ships, as undoing a ram can change both. The damage is replaced, not reduced.
    s.Enemy.Damage = s.Enemy.DamageFromCounters();
    s.Home.Damage = s.Home.DamageFromCounters();
    gauges_.DrawHomeGauge();
    gauges_.DrawEnemyGauge();
    readouts_.RefreshEnemyReadout();
    RefreshHome();
    dataFile_.StoreRepair(ownToken, everyOccurrence);
}

// The two undos are alike but for one point, kept so that a tally's counts match the data file
// other programs share: the own undo lowers the enemy's rams only when the enemy's log held the
// removed token, while the enemy undo lowers the own rams for every ram token it removes,
// whether the own log held it or not.
void DamageEvents::UndoOwnEvent() {
    BattleState& s = state_;
    // Nothing to undo; the test also keeps the unsigned subtraction below from wrapping round.
    if (s.Home.Log.size() < kTokenLength) {
        return;
    }
    const std::string token = s.Home.Log.substr(s.Home.Log.size() - kTokenLength);
    if (token == kOwnHitToken) {
        --s.Home.Hits;
    }
    if (token == kOwnRockToken) {
        --s.Home.Rocks;
    }
    if (IsRamToken(token)) {
        --s.Home.Rams;
    }
    if (RemoveEvery(s.Enemy.Log, token)) {
        s.Enemy.Rams = std::max(s.Enemy.Rams - 1, 0);
    }
    // A token may stand for an event that was not counted: undoing a hit logged at full damage
    // while Hits was 0 gives -1, which the floor brings back to 0.
    s.Home.Hits = std::max(s.Home.Hits, 0);
    s.Home.Rocks = std::max(s.Home.Rocks, 0);
    s.Home.Rams = std::max(s.Home.Rams, 0);
    // Cuts the last token only; `token` is a copy and outlives the cut.
    s.Home.Log.resize(s.Home.Log.size() - kTokenLength);
    AfterRepair(token, false);
}

void DamageEvents::UndoEnemyEvent() {
    BattleState& s = state_;
    if (s.Enemy.Log.size() < kTokenLength) {
        return;
    }
    const std::string token = s.Enemy.Log.substr(s.Enemy.Log.size() - kTokenLength);
    if (token == kEnemyHitToken) {
        --s.Enemy.Hits;
    }
    if (token == kEnemyRockToken) {
        --s.Enemy.Rocks;
    }
    const bool ram = IsRamToken(token);
    if (ram) {
        --s.Enemy.Rams;
        RemoveEvery(s.Home.Log, token);
        --s.Home.Rams;
    }
    s.Enemy.Hits = std::max(s.Enemy.Hits, 0);
    s.Enemy.Rocks = std::max(s.Enemy.Rocks, 0);
    s.Enemy.Rams = std::max(s.Enemy.Rams, 0);
    s.Home.Rams = std::max(s.Home.Rams, 0);
    s.Enemy.Log.resize(s.Enemy.Log.size() - kTokenLength);
    // Only a ram took anything off the own log, so a hit or a rock passes an empty token.
    AfterRepair(ram ? token : std::string(), true);
}

void DamageEvents::ResetBattle() {
    BattleState& s = state_;
    s.Home.Damage = 0;
    s.Enemy.Damage = 0;
    s.Home.Hits = s.Home.Rocks = s.Home.Rams = 0;
    s.Enemy.Hits = s.Enemy.Rocks = s.Enemy.Rams = 0;
    s.Home.Log.clear();
    s.Enemy.Log.clear();
    gauges_.DrawHomeGauge();
    gauges_.DrawEnemyGauge();
    readouts_.ShowZeroReadouts();
    dataFile_.StoreReset();
}

}  // namespace brine
