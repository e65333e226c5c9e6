// The whole tool without its window: the battle, its files and every handler's action.
// The window reports what the player did through these calls and shows what they set.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "battle/BattleKeeper.h"
#include "battle/BattleRecorder.h"
#include "battle/ChangePoller.h"
#include "battle/DamageEvents.h"
#include "battle/Readouts.h"
#include "battle/VesselSelection.h"
#include "battle/VesselTable.h"
#include "datafile/DataFile.h"
#include "face/FormControls.h"
#include "gauge/Gauges.h"
#include "io/FileAccess.h"
#include "io/FileStore.h"
#include "io/LineBuffer.h"
#include "model/BattleState.h"
#include "report/ScoreReport.h"

namespace brine {

class Tally {
  public:
    Tally(FormControls& form, FileStore& store, FileAccess::Pause pause = SleepFor,
          RetryPolicy policy = {}, FileAccess::Clock clock = std::chrono::system_clock::now);
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;

    void FormCreate(const std::string& workDir) { state_.WorkDir = workDir; }
    // The start-up sequence; throws the error that ended it.
    void FormShow();
    // Closing: a battle not kept over a restart ends here and goes into the history.
    void FormClose();

    // Release actions of the picture buttons (the window has shown the picture again).
    void Image4MouseUp() {
        Run({}, [this] { gauges_.ShowSwordFightBoards(); });
    }
    void Image5MouseUp() {
        Run({}, [this] { gauges_.ShowRumbleBoards(); });
    }
    void Image6MouseUp() {
        Run({.reportsScore = true}, [this] { report_.WriteScoreReport(); });
    }
    void Image7MouseUp() {
        Run({EventKind::OwnHit}, [this] {
            poller_.PollDataFile();
            events_.RecordOwnHit();
        });
    }
    void Image8MouseUp() {
        Run({EventKind::EnemyHit}, [this] { events_.RecordEnemyHit(); });
    }
    void Image9MouseUp() {
        Run({EventKind::OwnRock}, [this] { events_.RecordOwnRock(); });
    }
    void Image10MouseUp() {
        Run({EventKind::EnemyRock}, [this] { events_.RecordEnemyRock(); });
    }
    void Image11MouseUp() {
        Run({EventKind::Ram}, [this] { events_.RecordRam(); });
    }
    void Image12MouseUp() {
        // The battle ends as it stood; it goes into the history once the reset is kept.
        Run({.endsBattle = true, .startsAfresh = true}, [this] {
            recorder_.EndBattle();
            events_.ResetBattle();
        });
    }
    void Image19MouseUp() {
        Run({EventKind::UndoOwn}, [this] { events_.UndoOwnEvent(); });
    }
    void Image23MouseUp() {
        Run({EventKind::UndoEnemy}, [this] { events_.UndoEnemyEvent(); });
    }

    void ComboBox1Change() {
        Run({EventKind::OwnVessel}, [this] { selection_.ChooseOwnVessel(); });
    }
    void ComboBox2Change() {
        Run({EventKind::EnemyVessel}, [this] { selection_.ChooseEnemyVessel(); });
    }
    void Label4DblClick() {
        Run({}, [this] { poller_.PollDataFile(); });
    }
    void Timer1Timer() {
        Run({}, [this] { poller_.PollDataFile(); });
    }

    // The player's choices from the window's menu. They edit the data file as another program
    // would and take the edit over through the poll, so the file stays the one source of the
    // options and the template. False when the file could not take the edit now.
    bool SetOption(int k, bool on);  // k from 1 to 10
    bool SetMessageTemplate(const std::string& text);

    // Keeps the battle in `path` over restarts: restored after the start-up, kept after every
    // action that changed it. Problems with it go to `note`. Without a call, or after a call
    // with "", nothing is kept. Called after the start-up, it keeps the battle at once.
    void KeepBattleIn(std::string path, BattleKeeper::Note note) {
        keeper_.KeepIn(std::move(path), std::move(note));
        keeper_.Keep({});
    }

    // For the player, why the kept battle was not restored at the start; empty when it was.
    const std::string& KeptBattleNotRestored() const { return keeper_.NotRestored(); }

    // How long until data-file content that is still being written may be taken over; none
    // while nothing is settling.
    std::optional<std::chrono::milliseconds> DataFileSettlesIn() const {
        return files_.PendingSettlesIn(dataFile_.Path());
    }

    // Adds each battle that ends to the history in `battlesFile`; problems go to `note`. With ""
    // (or without a call) battles are recorded but added nowhere.
    void RecordBattlesIn(std::string battlesFile, BattleRecorder::Note note) {
        recorder_.RecordIn(std::move(battlesFile), std::move(note));
    }
    const BattleRecorder& Recorder() const { return recorder_; }
    // What the player is to be told of the history since the last call; empty for nothing.
    std::string TakeHistoryNotice() { return recorder_.TakePlayerNotice(); }

    const BattleState& State() const { return state_; }
    BattleState& MutableState() { return state_; }
    const VesselTable& Table() const { return table_; }

  private:
    BattleState state_;
    LineBuffer buffer_;
    FormControls& form_;
    FileAccess files_;
    VesselTable table_;
    DataFile dataFile_;
    Readouts readouts_;
    Gauges gauges_;
    VesselSelection selection_;
    ChangePoller poller_;
    DamageEvents events_;
    ScoreReport report_;
    BattleRecorder recorder_;
    BattleKeeper keeper_;

    // Writes one line of a section of the data file as an outside edit, and takes it over.
    bool EditDataFile(std::string_view marker, int line, const std::string& text);

    // What an action may change: when any of it changed, the tally took an event. Kept from
    // one action to the next, so taking the figures costs no allocation.
    struct Figures {
        Extended ownDamage = 0;
        Extended enemyDamage = 0;
        std::string ownLog;
        std::string enemyLog;
        std::string ownVessel;
        std::string enemyVessel;
        void Take(const BattleState& state);
        bool Same(const BattleState& state) const;
    };
    Figures before_;

    // What an action is, beyond its handler.
    struct Action {
        std::optional<EventKind> kind = std::nullopt;  // recorded when the handler changed it
        bool reportsScore = false;  // the score report it writes goes into the record
        bool endsBattle = false;    // the ended battle then goes into the history
        bool startsAfresh = false;  // the kept battle is written whole
    };

    // Every action of the player, every poll and the start-up run as one sequence: the handler
    // changes the battle; the window shows it; KeelData.txt is saved; the kept battle gets its
    // line; the battle's record gets the event (and an ended battle goes into the history). A
    // handler that fails still has what it changed shown and stored, and its error is thrown
    // last.
    template <typename Handler>
    void Run(Action action, Handler&& handler) {
        poller_.TakeOutsideChanges();  // left by the start-up, which records none
        before_.Take(state_);
        std::exception_ptr failure;
        try {
            handler();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            action.kind.reset();
            action.reportsScore = false;
        }
        Finish(action, failure);
    }
    void Finish(const Action& action, std::exception_ptr failure);
};

}  // namespace brine
