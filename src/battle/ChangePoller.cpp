#include "battle/ChangePoller.h"

#include <algorithm>
#include <utility>

#include "datafile/StoredDamage.h"
#include "model/EventLog.h"

namespace brine {

namespace {

// Clears a flag when the scope ends, also when the handler inside fails.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
};

}  // namespace

void ChangePoller::PollDataFile() {
    // Events that waited for the file (it was being written, or a save failed) go into it
    // first: taking the file over before would undo what the player recorded. Until they are
    // in, nothing is taken over.
    if (!dataFile_.ReplayWaitingUpdates()) {
        return;
    }
    if (dataFile_.LoadIfPresent() != LoadOutcome::Settled) {
        return;  // no data file, or one still being written: nothing to follow yet
    }
    if (!inOwnVesselChange_) {
        FollowOwnVessel();
    }
    state_.MessageTemplate = dataFile_.Value(kMessageMarker);
    if (FileDiffersFromMemory()) {
        TakeOver();
    }
}

void ChangePoller::FollowOwnVessel() {
    const std::string named = dataFile_.Value(kHomeVesselMarker);
    if (named == state_.Home.VesselName) {
        return;
    }
    form_.SetListPosition(ListId::ComboBox1, form_.FindInList(ListId::ComboBox1, named));
    if (form_.ListPosition(ListId::ComboBox1) < 0) {
        form_.SetListPosition(ListId::ComboBox1,
                              form_.FindInList(ListId::ComboBox1, state_.Home.VesselName));
    } else {
        state_.Home.VesselName = named;
    }
    // The handler updates the file from the shared buffer; the rest of this poll reads the
    // buffer as that update left it.
    FlagScope scope(inOwnVesselChange_);
    selection_.ChooseOwnVessel();
}

bool ChangePoller::FileDiffersFromMemory() const {
    bool differs = false;
    const int options = dataFile_.MarkerLine(kOptionsMarker);
    for (int k = 1; k <= kOptionCount; ++k) {
        const std::string line = dataFile_.LineAt(options + k);
        const bool set = state_.Options[static_cast<std::size_t>(k - 1)];
        if ((line == "+" && !set) || (line == "-" && set)) {
            differs = true;
        }
    }
    if (dataFile_.ValueView(kHomeDamageMarker) != StoredDamageText(state_.Home.Damage)) {
        differs = true;
    }
    if (dataFile_.ValueView(kHomeLogMarker) != state_.Home.Log) {
        differs = true;
    }
    return differs;
}

void ChangePoller::TakeOver() {
    const int options = dataFile_.MarkerLine(kOptionsMarker);
    for (int k = 1; k <= kOptionCount; ++k) {
        state_.Options[static_cast<std::size_t>(k - 1)] = dataFile_.LineAt(options + k) == "+";
    }
    const Extended before = state_.Home.Damage;
    state_.Home.Damage = ReadStoredDamage(dataFile_.Value(kHomeDamageMarker)).value_or(0);
    state_.Home.Log = dataFile_.Value(kHomeLogMarker);
    state_.RamSerial = CountRamTokens(state_.Home.Log);
    DropUnmatchedEnemyRams();
    gauges_.DrawHomeGauge();
    gauges_.DrawEnemyGauge();
    readouts_.RefreshHomeReadout(state_.Home.Damage);
    readouts_.RefreshEnemyReadout();
    if (state_.Home.Damage != before) {
        outsideChanges_.push_back({state_.Home.Damage, state_.Enemy.Damage});
    }
}

void ChangePoller::DropUnmatchedEnemyRams() {
    std::string& enemyLog = state_.Enemy.Log;
    for (std::size_t p = 0; p == 0 || p + 1 < enemyLog.size(); p += kTokenLength) {
        if (enemyLog.compare(p, kRamMark.size(), kRamMark) != 0) {
            continue;
        }
        const std::string token = enemyLog.substr(p, kTokenLength);
        if (state_.Home.Log.find(token) != std::string::npos) {
            continue;
        }
        RemoveEvery(enemyLog, token);
        state_.Enemy.Rams = std::max(state_.Enemy.Rams - 1, 0);
        state_.Enemy.Damage = state_.Enemy.DamageFromCounters();
    }
}

}  // namespace brine
