// The whole tool without its window: the battle, its files and every handler's action.
// The window reports what the player did through these calls and shows what they set.
#pragma once

#include <string>

#include "battle/BattleKeeper.h"
#include "battle/ChangePoller.h"
#include "battle/DamageEvents.h"
#include "battle/Readouts.h"
#include "battle/VesselSelection.h"
#include "battle/VesselTable.h"
#include "datafile/DataFile.h"
#include "gauge/Gauges.h"
#include "io/FileAccess.h"
#include "io/FileStore.h"
#include "io/FormControls.h"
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

    // Release actions of the picture buttons (the window has shown the picture again).
    void Image4MouseUp() {
        Handle([this] { gauges_.ShowSwordFightBoards(); });
    }
    void Image5MouseUp() {
        Handle([this] { gauges_.ShowRumbleBoards(); });
    }
    void Image6MouseUp() {
        Handle([this] { report_.WriteScoreReport(); });
    }
    void Image7MouseUp() {
        Handle([this] { events_.RecordOwnHit(); });
    }
    void Image8MouseUp() {
        Handle([this] { events_.RecordEnemyHit(); });
    }
    void Image9MouseUp() {
        Handle([this] { events_.RecordOwnRock(); });
    }
    void Image10MouseUp() {
        Handle([this] { events_.RecordEnemyRock(); });
    }
    void Image11MouseUp() {
        Handle([this] { events_.RecordRam(); });
    }
    void Image12MouseUp() {
        Handle([this] { events_.ResetBattle(); });
    }
    void Image19MouseUp() {
        Handle([this] { events_.UndoOwnEvent(); });
    }
    void Image23MouseUp() {
        Handle([this] { events_.UndoEnemyEvent(); });
    }

    void ComboBox1Change() {
        Handle([this] { selection_.ChooseOwnVessel(); });
    }
    void ComboBox2Change() {
        Handle([this] { selection_.ChooseEnemyVessel(); });
    }
    void Label4DblClick() {
        Handle([this] { poller_.PollDataFile(); });
    }
    void Timer1Timer() {
        Handle([this] { poller_.PollDataFile(); });
    }

    // The player's choices from the window's menu. They edit the data file as another program
    // would and take the edit over through the poll, so the file stays the one source of the
    // options and the template. False when the file could not take the edit now.
    bool SetOption(int k, bool on);  // k from 1 to 10
    bool SetMessageTemplate(const std::string& text);

    // Keeps the battle in `path` over restarts: restored after the start-up, saved after every
    // handler that changed it. Problems with it go to `note`. Without a call, or after a call
    // with "", nothing is kept. Called after the start-up, it saves the battle at once.
    void KeepBattleIn(std::string path, BattleKeeper::Note note) {
        keeper_.KeepIn(std::move(path), std::move(note));
        keeper_.Keep();
    }

    // How long until data-file content that is still being written may be taken over; none
    // while nothing is settling.
    std::optional<std::chrono::milliseconds> DataFileSettlesIn() const {
        return files_.PendingSettlesIn(dataFile_.Path());
    }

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
    ChangePoller poller_;
    VesselSelection selection_;
    DamageEvents events_;
    ScoreReport report_;
    BattleKeeper keeper_;

    // Writes one line of a section of the data file as an outside edit, and takes it over.
    bool EditDataFile(std::string_view marker, int line, const std::string& text);

    // Runs a handler, then keeps what it changed of the battle, whether it ended or threw.
    template <typename Handler>
    void Handle(Handler&& handler) {
        struct KeepAfter {
            BattleKeeper& keeper;
            ~KeepAfter() { keeper.Keep(); }
        } keepAfter{keeper_};
        handler();
    }
};

}  // namespace brine
