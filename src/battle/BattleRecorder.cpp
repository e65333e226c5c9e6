#include "battle/BattleRecorder.h"

#include <algorithm>

#include "io/InstanceKey.h"
#include "io/Windows1252.h"

namespace brine {

namespace {

RecordedShip ShipOf(const ShipFigures& ship) {
    return RecordedShip{Windows1252ToUtf8(ship.VesselName),
                        ship.Max,
                        ship.BallDamage,
                        ship.Damage,
                        ship.Hits,
                        ship.Rocks,
                        ship.Rams};
}

}  // namespace

void BattleRecorder::RecordIn(std::string battlesFile, Note note) {
    file_ = std::move(battlesFile);
    note_ = std::move(note);
}

std::int64_t BattleRecorder::NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(clock_().time_since_epoch())
        .count();
}

// The enemy's vessel is the one chosen in its list: the battle keeps no name for it.
void BattleRecorder::UpdateShips(BattleRecord& battle) const {
    battle.own = ShipOf(state_.Home);
    battle.enemy = ShipOf(state_.Enemy);
    battle.enemy.vessel = Windows1252ToUtf8(form_.ListText(ListId::ComboBox2));
}

void BattleRecorder::Take(EventKind kind) {
    if (!started_) {
        return;
    }
    const std::int64_t now = NowMs();
    if (!current_) {
        current_ = BattleRecord{};
        current_->folderKey = InstanceKey(state_.WorkDir);
        current_->startMs = now;
    }
    BattleRecord& b = *current_;
    ++b.counts[static_cast<std::size_t>(kind)];
    if (b.events.size() < kMostEvents) {
        if (b.events.size() == b.events.capacity()) {
            // Room grows by doubling, but never past the most a battle records.
            b.events.reserve(std::min(std::max<std::size_t>(64, 2 * b.events.size()), kMostEvents));
        }
        b.events.push_back({now, kind, state_.Home.Damage, state_.Enemy.Damage});
    } else {
        ++b.eventsLeftOut;
    }
    b.endMs = now;
    UpdateShips(b);
    carriedStale_ = true;
}

void BattleRecorder::ReportWritten(std::string_view message) {
    if (current_) {
        current_->report = Windows1252ToUtf8(message);
        carriedStale_ = true;
    }
}

void BattleRecorder::EndBattle() {
    if (!current_) {
        return;
    }
    current_->endMs = NowMs();
    UpdateShips(*current_);
    ended_.push_back(std::move(*current_));
    current_.reset();
    carriedStale_ = true;
}

void BattleRecorder::WriteEnded() {
    if (ended_.empty() || file_.empty()) {
        return;
    }
    form_.Present();  // what the end changed is on the screen before the disk is touched
    std::size_t written = 0;
    try {
        for (const BattleRecord& battle : ended_) {
            store_.AppendLine(file_, EncodeBattle(battle) + "\n");
            ++written;
        }
        lastFailure_.clear();
    } catch (const FileStoreError& error) {
        if (error.what() != lastFailure_) {
            lastFailure_ = error.what();
            Tell("the battle history " + file_ + " cannot be added to (" + lastFailure_ +
                 "); the battle waits and is added at the next end");
        }
    }
    ended_.erase(ended_.begin(), ended_.begin() + static_cast<std::ptrdiff_t>(written));
    carriedStale_ = true;
}

void BattleRecorder::Tell(const std::string& text) {
    if (note_) {
        note_(text);
    }
}

const std::string& BattleRecorder::Carried() const {
    if (carriedStale_) {
        carried_.clear();
        if (current_) {
            carried_ += "battle " + EncodeBattle(*current_) + "\n";
        }
        for (const BattleRecord& battle : ended_) {
            carried_ += "ended " + EncodeBattle(battle) + "\n";
        }
        carriedStale_ = false;
    }
    return carried_;
}

bool BattleRecorder::TakeCarried(std::string_view lines, std::string& why) {
    std::optional<BattleRecord> current;
    std::vector<BattleRecord> ended;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        const bool under = line.starts_with("battle ");
        if (!under && !line.starts_with("ended ")) {
            why = "a line of the recorded battle is neither under way nor ended";
            return false;
        }
        bool unknown = false;
        std::optional<BattleRecord> battle = DecodeBattle(line.substr(under ? 7 : 6), why, unknown);
        if (!battle) {
            why = "the recorded battle is " + why;
            return false;
        }
        if (under) {
            current = std::move(battle);
        } else {
            ended.push_back(std::move(*battle));
        }
    }
    current_ = std::move(current);
    ended_ = std::move(ended);
    carriedStale_ = true;
    return true;
}

}  // namespace brine
