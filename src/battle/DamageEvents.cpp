#include "battle/DamageEvents.h"

#include <algorithm>

#include "model/EventLog.h"

namespace brine {

void DamageEvents::AddDamage(Extended& damage, Extended maximum, std::int32_t& counter,
                             Extended amount) {
    if (damage < maximum) {
        ++counter;
    }
    damage += amount;
}

void DamageEvents::RefreshHome() {
    state_.DisplayClamp();
    readouts_.RefreshHomeReadout(state_.ShownHomeDamage);
}

void DamageEvents::Image7MouseUp() {
    if (poll_) {
        poll_();
    }
    BattleState& s = state_;
    AddDamage(s.HomeDamage, s.HomeMax, s.HomeHits, s.HomeBallDamage);
    gauges_.Image13Click();
    RefreshHome();
    s.HomeLog += kOwnHitToken;
    dataFile_.StoreOwnEvent(kOwnHitToken);
}

void DamageEvents::Image9MouseUp() {
    BattleState& s = state_;
    AddDamage(s.HomeDamage, s.HomeMax, s.HomeRocks, Multiply(s.HomeMax, kRockShare));
    gauges_.Image13Click();
    RefreshHome();
    s.HomeLog += kOwnRockToken;
    dataFile_.StoreOwnEvent(kOwnRockToken);
}

void DamageEvents::Image8MouseUp() {
    BattleState& s = state_;
    AddDamage(s.EnemyDamage, s.EnemyMax, s.EnemyHits, s.EnemyBallDamage);
    s.HoldEnemyAtMaximum();
    gauges_.Image14Click();
    readouts_.RefreshEnemyReadout();
    s.EnemyLog += kEnemyHitToken;
}

void DamageEvents::Image10MouseUp() {
    BattleState& s = state_;
    AddDamage(s.EnemyDamage, s.EnemyMax, s.EnemyRocks, Multiply(s.EnemyMax, kRockShare));
    s.HoldEnemyAtMaximum();
    gauges_.Image14Click();
    readouts_.RefreshEnemyReadout();
    s.EnemyLog += kEnemyRockToken;
}

void DamageEvents::Image11MouseUp() {
    BattleState& s = state_;
    AddDamage(s.HomeDamage, s.HomeMax, s.HomeRams, s.HomeRamDamage);
    AddDamage(s.EnemyDamage, s.EnemyMax, s.EnemyRams, s.EnemyRamDamage);
    s.HoldEnemyAtMaximum();
    gauges_.Image13Click();
    gauges_.Image14Click();
    RefreshHome();
    readouts_.RefreshEnemyReadout();
    ++s.RamSerial;
    const std::string token = RamToken(s.RamSerial);
    s.HomeLog += token;
    s.EnemyLog += token;
    dataFile_.StoreOwnEvent(token);
}

void DamageEvents::AfterRepair(std::string_view ownToken, bool everyOccurrence) {
    BattleState& s = state_;
    s.EnemyDamage = s.DamageFromCounters(Ship::Enemy);
    s.HomeDamage = s.DamageFromCounters(Ship::Home);
    gauges_.Image13Click();
    gauges_.Image14Click();
    readouts_.RefreshEnemyReadout();
    RefreshHome();
    dataFile_.StoreRepair(ownToken, everyOccurrence);
}

void DamageEvents::Image19MouseUp() {
    BattleState& s = state_;
    if (s.HomeLog.size() < kTokenLength) {
        return;
    }
    const std::string token = s.HomeLog.substr(s.HomeLog.size() - kTokenLength);
    if (token == kOwnHitToken) {
        --s.HomeHits;
    }
    if (token == kOwnRockToken) {
        --s.HomeRocks;
    }
    if (IsRamToken(token)) {
        --s.HomeRams;
    }
    if (RemoveEvery(s.EnemyLog, token)) {
        s.EnemyRams = std::max(s.EnemyRams - 1, 0);
    }
    s.HomeHits = std::max(s.HomeHits, 0);
    s.HomeRocks = std::max(s.HomeRocks, 0);
    s.HomeRams = std::max(s.HomeRams, 0);
    s.HomeLog.resize(s.HomeLog.size() - kTokenLength);
    AfterRepair(token, false);
}

void DamageEvents::Image23MouseUp() {
    BattleState& s = state_;
    if (s.EnemyLog.size() < kTokenLength) {
        return;
    }
    const std::string token = s.EnemyLog.substr(s.EnemyLog.size() - kTokenLength);
    if (token == kEnemyHitToken) {
        --s.EnemyHits;
    }
    if (token == kEnemyRockToken) {
        --s.EnemyRocks;
    }
    const bool ram = IsRamToken(token);
    if (ram) {
        --s.EnemyRams;
        RemoveEvery(s.HomeLog, token);
        --s.HomeRams;
    }
    s.EnemyHits = std::max(s.EnemyHits, 0);
    s.EnemyRocks = std::max(s.EnemyRocks, 0);
    s.EnemyRams = std::max(s.EnemyRams, 0);
    s.HomeRams = std::max(s.HomeRams, 0);
    s.EnemyLog.resize(s.EnemyLog.size() - kTokenLength);
    AfterRepair(ram ? token : std::string(), true);
}

void DamageEvents::Image12MouseUp() {
    BattleState& s = state_;
    s.HomeDamage = 0;
    s.EnemyDamage = 0;
    s.HomeHits = s.HomeRocks = s.HomeRams = 0;
    s.EnemyHits = s.EnemyRocks = s.EnemyRams = 0;
    s.HomeLog.clear();
    s.EnemyLog.clear();
    gauges_.Image13Click();
    gauges_.Image14Click();
    readouts_.ShowZeroReadouts();
    dataFile_.StoreReset();
}

}  // namespace brine
