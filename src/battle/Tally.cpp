/*
 * Wires the battle's parts together over one shared BattleState and takes the player's actions
 * through the same closing steps. Run, in the header, notes the figures, calls the handler and
 * hands any error to Finish. Finish works out what changed, shows it, saves it and records it, and
 * only then throws the error on. The recorder's initializer calls files_.WallClock(), so files_
 * must stay declared before recorder_ in the class.
 */
#include "battle/Tally.h"

#include "battle/StartUp.h"
#include "io/WorkDir.h"
#include "text/Windows1252.h"

namespace brine {

Tally::Tally(FormControls& form, FileStore& store, FileAccess::Pause pause, RetryPolicy policy,
             FileAccess::Clock clock)
    : form_(form),
      files_(store, policy, std::move(pause), std::move(clock)),
      dataFile_(state_, buffer_, files_),
      readouts_(state_, form),
      gauges_(state_, form),
      selection_(state_, table_, form, gauges_, readouts_, dataFile_),
      poller_(state_, dataFile_, form, gauges_, readouts_, selection_),
      events_(state_, gauges_, readouts_, dataFile_),
      report_(state_, form, buffer_, files_),
      recorder_(state_, store, files_.WallClock()),
      keeper_(state_, table_, form, selection_, gauges_, store, recorder_) {
    // Each vessel handler begins with a poll, and the poll may run the own vessel handler.
    selection_.SetPoll([this] { poller_.PollDataFile(); });
}

void Tally::FormShow() {
    // A kill halfway through a save of an earlier run can leave its temporary file behind.
    for (const std::string_view name : {kDataFileName, kMessageFileName}) {
        files_.RemoveLeftovers(PathIn(state_.WorkDir, std::string(name)));
    }
    // An error in this run leaves FormShow at once: the kept battle is then not restored and the
    // recorder not started.
    Run({}, [this] {
        RunStartUpSequence({state_, buffer_, files_, form_, table_, dataFile_, selection_});
    });
    Run({}, [this] { keeper_.Restore(); });
    // Started last, so that neither run above enters the record: Finish gathers events and reports
    // only once the recorder has started.
    recorder_.Start();
}

void Tally::FormClose() {
    Run({.endsBattle = true}, [this] {
        if (!keeper_.Keeping()) {
            recorder_.EndBattle();
        }
    });
}

void Tally::Figures::Take(const BattleState& s) {
    ownDamage = s.Home.Damage;
    enemyDamage = s.Enemy.Damage;
    ownLog = s.Home.Log;
    enemyLog = s.Enemy.Log;
    ownVessel = s.Home.VesselName;
    enemyVessel = s.Enemy.VesselName;
}

bool Tally::Figures::Same(const BattleState& s) const {
    return ownDamage == s.Home.Damage && enemyDamage == s.Enemy.Damage && ownLog == s.Home.Log &&
           enemyLog == s.Enemy.Log && ownVessel == s.Home.VesselName &&
           enemyVessel == s.Enemy.VesselName;
}

void Tally::Finish(const Action& action, std::exception_ptr failure) {
    const bool changed = !before_.Same(state_);
    RecordChange change;
    if (recorder_.Started()) {
        // Outside changes go in ahead of the action's own event, because a handler such as
        // Image7MouseUp polls first and then records its hit.
        for (const OutsideChange& outside : poller_.TakeOutsideChanges()) {
            change.events.push_back(
                recorder_.EventNow(EventKind::Outside, outside.ownDamage, outside.enemyDamage));
        }
        if (action.kind && changed) {
            change.events.push_back(
                recorder_.EventNow(*action.kind, state_.Home.Damage, state_.Enemy.Damage));
        }
        if (action.reportsScore) {
            change.report = Windows1252ToUtf8(report_.LastMessage());
        }
        recorder_.DescribeShips(change);
    }
    // What changed is on the screen before the disk is touched: a slow disk never holds it up.
    if (changed || !change.Empty() || dataFile_.HasUnsaved() || keeper_.HasChanges() ||
        (action.endsBattle && recorder_.HasEnded())) {
        form_.Present();
    }
    try {
        dataFile_.Commit();
    } catch (...) {
        // The handler's error outranks a save error. Either one is held until the kept battle and
        // the record have had their turn, so a failed save skips neither.
        if (!failure) {
            failure = std::current_exception();
        }
    }
    keeper_.Keep(change, action.startsAfresh);
    recorder_.Take(change);
    if (action.endsBattle) {
        keeper_.Added(recorder_.WriteEnded());
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

bool Tally::SetOption(int k, bool on) {
    return EditDataFile(kOptionsMarker, k, on ? "+" : "-");
}

bool Tally::SetMessageTemplate(const std::string& text) {
    return EditDataFile(kMessageMarker, 1, text);
}

// The poll runs even when the edit was not written. An error from either step is thrown on by Run,
// so the caller then gets no result.
bool Tally::EditDataFile(std::string_view marker, int line, const std::string& text) {
    bool written = false;
    Run({}, [&] {
        written = dataFile_.EditValue(marker, line, text);
        poller_.PollDataFile();
    });
    return written;
}

}  // namespace brine
