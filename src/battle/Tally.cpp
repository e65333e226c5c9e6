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
      keeper_(state_, table_, form, selection_, gauges_, store) {
    poller_.SetOwnVesselChange([this] { selection_.ChooseOwnVessel(); });
    selection_.SetPoll([this] { poller_.PollDataFile(); });
    events_.SetPoll([this] { poller_.PollDataFile(); });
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
}

namespace {

// The release action of each picture button.
void (Tally::*ActionOf(PictureId id))() {
    using P = PictureId;
    switch (id) {
        case P::Image4:
            return &Tally::Image4MouseUp;
        case P::Image5:
            return &Tally::Image5MouseUp;
        case P::Image6:
            return &Tally::Image6MouseUp;
        case P::Image7:
            return &Tally::Image7MouseUp;
        case P::Image8:
            return &Tally::Image8MouseUp;
        case P::Image9:
            return &Tally::Image9MouseUp;
        case P::Image10:
            return &Tally::Image10MouseUp;
        case P::Image11:
            return &Tally::Image11MouseUp;
        case P::Image12:
            return &Tally::Image12MouseUp;
        case P::Image19:
            return &Tally::Image19MouseUp;
        case P::Image23:
            return &Tally::Image23MouseUp;
        default:
            return nullptr;
    }
}

}  // namespace

bool Tally::IsButton(PictureId id) {
    return ActionOf(id) != nullptr;
}

void Tally::PressButton(PictureId id) {
    form_.SetPictureVisible(id, false);
}

void Tally::ReleaseButton(PictureId id) {
    if (id != PictureId::Image4 && id != PictureId::Image5) {
        form_.SetPictureVisible(id, true);
    }
    if (const auto action = ActionOf(id)) {
        (this->*action)();
    }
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
