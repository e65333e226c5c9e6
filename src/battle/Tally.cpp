#include "battle/Tally.h"

#include "battle/StartUp.h"
#include "io/WorkDir.h"

namespace brine {

Tally::Tally(FormControls& form, FileStore& store, FileAccess::Pause pause, RetryPolicy policy,
             FileAccess::Clock clock)
    : form_(form),
      files_(store, policy, std::move(pause), std::move(clock)),
      dataFile_(state_, buffer_, files_),
      readouts_(state_, form),
      gauges_(state_, form),
      poller_(state_, dataFile_, form, gauges_, readouts_),
      selection_(state_, table_, form, gauges_, readouts_, dataFile_),
      events_(state_, gauges_, readouts_, dataFile_),
      report_(state_, form, buffer_, files_),
      recorder_(state_, store, form, files_.WallClock()),
      keeper_(state_, table_, form, selection_, gauges_, store, recorder_) {
    poller_.SetOwnVesselChange([this] { selection_.ChooseOwnVessel(); });
    selection_.SetPoll([this] { poller_.PollDataFile(); });
    events_.SetPoll([this] { poller_.PollDataFile(); });
    poller_.SetOwnDamageTakenOver([this] { recorder_.Take(EventKind::Outside); });
    // What a handler changed is on the screen before the data file is touched.
    dataFile_.SetBeforeUpdate([this] { form_.Present(); });
}

void Tally::FormShow() {
    // A kill halfway through a save of an earlier run can leave its temporary file behind.
    for (const std::string_view name : {kDataFileName, kMessageFileName}) {
        files_.RemoveLeftovers(PathIn(state_.WorkDir, std::string(name)));
    }
    RunStartUpSequence({state_, buffer_, files_, form_, table_, dataFile_, selection_});
    keeper_.Restore();
    recorder_.Start();
}

void Tally::FormClose() {
    Handle([this] {
        if (!keeper_.Keeping()) {
            recorder_.EndBattle();
        }
        recorder_.WriteEnded();
    });
}

Tally::Figures Tally::Now() const {
    return Figures{state_.Home.Damage, state_.Enemy.Damage,    state_.Home.Log,
                   state_.Enemy.Log,   state_.Home.VesselName, form_.ListText(ListId::ComboBox2)};
}

bool Tally::SetOption(int k, bool on) {
    return EditDataFile(kOptionsMarker, k, on ? "+" : "-");
}

bool Tally::SetMessageTemplate(const std::string& text) {
    return EditDataFile(kMessageMarker, 1, text);
}

bool Tally::EditDataFile(std::string_view marker, int line, const std::string& text) {
    bool written = false;
    Handle([&] {
        written = dataFile_.EditValue(marker, line, text);
        poller_.PollDataFile();
    });
    return written;
}

}  // namespace brine
