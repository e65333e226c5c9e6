/*
 * Collects the events of player actions into a battle record, queues ended battles and appends
 * them to a history file. Take extends current_, EndBattle moves it to the back of ended_, and
 * WriteEnded writes that queue oldest first, dropping what was written. Carried caches both as
 * text, so whatever changes current_ or ended_ has to set carriedStale_, or a restart would carry
 * old text. On the way back, ReadCarried parses that text, Replay adds journal lines, and
 * TakeCarried or TakeOlder installs the result.
 */
#include "battle/BattleRecorder.h"

#include <algorithm>

#include "history/HistoryText.h"
#include "io/InstanceKey.h"
#include "text/Windows1252.h"

namespace brine {

namespace {

// The enemy's vessel is the one chosen in its list, which the battle keeps.
RecordedShip ShipOf(const ShipFigures& ship) {
    // Filled by position, so the order has to match RecordedShip.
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

RecordedEvent BattleRecorder::EventNow(EventKind kind, Extended ownDamage,
                                       Extended enemyDamage) const {
    return RecordedEvent{NowMs(), kind, ownDamage, enemyDamage};
}

void BattleRecorder::DescribeShips(RecordChange& change) const {
    change.own = ShipOf(state_.Home);
    change.enemy = ShipOf(state_.Enemy);
}

// The events and the report of one action, into the battle under way (begun by its first
// event).
void BattleRecorder::Record(std::optional<BattleRecord>& current, const RecordChange& change,
                            const std::string& workDir) {
    for (const RecordedEvent& event : change.events) {
        if (!current) {
            current = BattleRecord{};
            // The start is the event's own time, not the clock's, so a replayed journal gives the
            // same battle as the live run.
            current->folderKey = InstanceKey(workDir);
            current->startMs = event.timeMs;
        }
        BattleRecord& b = *current;
        // Counted before the bound is checked: with 10,003 events the counts add up to 10,003,
        // while 10,000 are stored and 3 are left out.
        ++b.counts[static_cast<std::size_t>(event.kind)];
        if (b.events.size() < kMostEvents) {
            if (b.events.size() == b.events.capacity()) {
                // Room grows by doubling, but never past the most a battle records.
                b.events.reserve(
                    std::min(std::max<std::size_t>(64, 2 * b.events.size()), kMostEvents));
            }
            b.events.push_back(event);
        } else {
            ++b.eventsLeftOut;
        }
        b.endMs = event.timeMs;
    }
    // With events in the change, the loop above has made sure that current holds a battle. Without
    // them the ships stay as last recorded.
    if (!change.events.empty()) {
        current->own = change.own;
        current->enemy = change.enemy;
    }
    // A report alone begins no battle; with none under way it is dropped.
    if (change.report && current) {
        current->report = *change.report;
    }
}

void BattleRecorder::Take(const RecordChange& change) {
    Record(current_, change, state_.WorkDir);
    carriedStale_ = carriedStale_ || !change.events.empty() || (change.report && current_);
}

void BattleRecorder::Replay(CarriedBattles& carried, const RecordChange& change, int added) const {
    Record(carried.current, change, state_.WorkDir);
    // Clamped at both ends: a negative count would turn huge in the cast, and 5 added with 3
    // waiting drops just the 3.
    const auto dropped =
        std::min<std::size_t>(carried.ended.size(), static_cast<std::size_t>(std::max(0, added)));
    carried.ended.erase(carried.ended.begin(),
                        carried.ended.begin() + static_cast<std::ptrdiff_t>(dropped));
}

void BattleRecorder::EndBattle() {
    if (!current_) {
        return;
    }
    // Replaces the last event's time with the moment of ending. The ships are read from state_ as
    // well, so the call has to come before a reset clears their figures.
    current_->endMs = NowMs();
    current_->own = ShipOf(state_.Home);
    current_->enemy = ShipOf(state_.Enemy);
    // Room comes before the push: with 20 waiting, one goes and the new battle makes 20 again.
    MakeRoom(1);
    ended_.push_back(std::move(*current_));
    // A moved-from optional still holds a value, so without this the battle would still count as
    // under way.
    current_.reset();
    carriedStale_ = true;
}

int BattleRecorder::WriteEnded() {
    if (ended_.empty() || file_.empty()) {
        return 0;
    }
    // Kept outside the try so that a failure midway keeps its count: if the second of three
    // appends throws, one battle is dropped and two wait in order, with no line written twice.
    std::size_t written = 0;
    try {
        for (const BattleRecord& battle : ended_) {
            store_.AppendLine(file_, EncodeBattle(battle) + "\n");
            ++written;
        }
        // Forgetting the failure lets the same one be noted again after a success; the player's
        // notice stays at once a run.
        lastFailure_.clear();
    } catch (const FileStoreError& error) {
        if (error.what() != lastFailure_) {
            lastFailure_ = error.what();
            Tell("the battle history " + file_ + " cannot be added to (" + lastFailure_ +
                 "); the battle waits and is added at the next end");
        }
        if (!std::exchange(playerToldOfFailure_, true)) {
            TellPlayer("The battle history " + file_ + " cannot be added to (" + lastFailure_ +
                       "). Your battles wait, at most " + std::to_string(kMostWaitingBattles) +
                       ", and are added at the next end that can write it; only a battle kept "
                       "over a restart carries them over one.");
        }
    }
    DropEnded(static_cast<int>(written));
    return static_cast<int>(written);
}

void BattleRecorder::DropEnded(int count) {
    const auto dropped = std::min<std::size_t>(ended_.size(), static_cast<std::size_t>(count));
    ended_.erase(ended_.begin(), ended_.begin() + static_cast<std::ptrdiff_t>(dropped));
    carriedStale_ = carriedStale_ || dropped > 0;
}

void BattleRecorder::MakeRoom(std::size_t room) {
    // The check for an empty queue ends the loop when room alone exceeds the bound.
    while (!ended_.empty() && ended_.size() + room > kMostWaitingBattles) {
        const std::string begun = UtcText(ended_.front().startMs);
        Tell("the battle history " + file_ + " has not taken the " +
             std::to_string(kMostWaitingBattles) + " battles waiting for it; the oldest, begun " +
             begun + ", is given up");
        TellPlayer("The battle history still cannot be added to, and " +
                   std::to_string(kMostWaitingBattles) +
                   " battles wait for it: the oldest, begun " + begun + ", is given up.");
        ended_.erase(ended_.begin());
        carriedStale_ = true;
    }
}

void BattleRecorder::TakeOlder(CarriedBattles older) {
    if (older.current) {
        // Goes last as the newest of the older battles, and keeps its recorded end time.
        older.ended.push_back(std::move(*older.current));
    }
    std::vector<BattleRecord> newer = std::move(ended_);
    ended_ = std::move(older.ended);
    // Only older battles are in the queue now, so they give way first: 18 older and 5 newer leave
    // 15 and 5.
    MakeRoom(newer.size());
    ended_.insert(ended_.end(), std::make_move_iterator(newer.begin()),
                  std::make_move_iterator(newer.end()));
    // Needed when the newer ones alone pass the bound, as TakeCarried sets no limit.
    MakeRoom(0);
    carriedStale_ = true;
}

void BattleRecorder::Tell(const std::string& text) {
    if (note_) {
        note_(text);
    }
}

void BattleRecorder::TellPlayer(const std::string& text) {
    playerNotice_ += (playerNotice_.empty() ? "" : "\n") + text;
}

const std::string& BattleRecorder::Carried() const {
    // The returned reference is to the cache, so its text changes at the next rebuild.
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

std::optional<CarriedBattles> BattleRecorder::ReadCarried(std::string_view lines,
                                                          std::string& why) {
    CarriedBattles carried;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        // Without a final newline the rest counts as the last line. An empty line between others
        // fails the prefix check below, which refuses the whole text.
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        const bool under = line.starts_with("battle ");
        if (!under && !line.starts_with("ended ")) {
            why = "a line of the recorded battle is neither under way nor ended";
            return std::nullopt;
        }
        bool unknown = false;
        std::optional<BattleRecord> battle = DecodeBattle(line.substr(under ? 7 : 6), why, unknown);
        if (!battle) {
            why = "the recorded battle is " + why;
            return std::nullopt;
        }
        // As many ended battles as the file holds: an earlier version kept more than wait now,
        // and the next end gives up what is past the bound, with a note.
        if (under) {
            carried.current = std::move(battle);
        } else {
            carried.ended.push_back(std::move(*battle));
        }
    }
    return carried;
}

// Replaces both current_ and ended_, so anything recorded before the call is lost; TakeOlder is
// the one that merges.
void BattleRecorder::TakeCarried(CarriedBattles carried) {
    current_ = std::move(carried.current);
    ended_ = std::move(carried.ended);
    carriedStale_ = true;
}

}  // namespace brine
