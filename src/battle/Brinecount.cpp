/*
 * Joins the parts of the tally to one another and to the form, and is where the window's actions
 * enter. FormShow clears leftovers, runs the start-up and then restores the kept battle. Picture
 * buttons go through one table from id to release action, while options and the message template
 * are edited in the data file and reach memory by the poll that follows.
 */
#include "battle/Brinecount.h"

#include "battle/StartUp.h"
#include "io/WorkDir.h"

namespace brine {

Brinecount::Brinecount(FormControls& form, FileStore& store, FileAccess::Pause pause,
                       RetryPolicy policy, FileAccess::Clock clock)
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
    // The poller and the selection each call the other, so these links can only be set once both
    // exist. The callbacks capture `this`, so the object must stay at its address while they can
    // run.
    poller_.SetOwnVesselChange([this] { selection_.ComboBox1Change(); });
    selection_.SetPoll([this] { poller_.Label4DblClick(); });
    events_.SetPoll([this] { poller_.Label4DblClick(); });
    // What a handler changed is on the screen before the data file is touched.
    dataFile_.SetBeforeUpdate([this] { form_.Present(); });
}

void Brinecount::FormShow() {
    // A kill halfway through a save of an earlier run can leave its temporary file behind.
    for (const std::string_view name : {kDataFileName, kMessageFileName}) {
        files_.RemoveLeftovers(PathIn(state_.WorkDir, std::string(name)));
    }
    RunStartUpSequence({state_, buffer_, files_, form_, table_, dataFile_, selection_});
    // Must come last: the saved battle is laid over what the start-up loaded, and a start-up that
    // throws never gets here.
    keeper_.Restore();
}

namespace {

// The release action of each picture button.
void (Brinecount::*ActionOf(PictureId id))() {
    using P = PictureId;
    switch (id) {
        case P::Image4:
            return &Brinecount::Image4MouseUp;
        case P::Image5:
            return &Brinecount::Image5MouseUp;
        case P::Image6:
            return &Brinecount::Image6MouseUp;
        case P::Image7:
            return &Brinecount::Image7MouseUp;
        case P::Image8:
            return &Brinecount::Image8MouseUp;
        case P::Image9:
            return &Brinecount::Image9MouseUp;
        case P::Image10:
            return &Brinecount::Image10MouseUp;
        case P::Image11:
            return &Brinecount::Image11MouseUp;
        case P::Image12:
            return &Brinecount::Image12MouseUp;
        case P::Image19:
            return &Brinecount::Image19MouseUp;
        case P::Image23:
            return &Brinecount::Image23MouseUp;
        default:
            // A null action marks a picture that is no button; IsButton and ReleaseButton both
            // rely on it.
            return nullptr;
    }
}

}  // namespace

bool Brinecount::IsButton(PictureId id) {
    return ActionOf(id) != nullptr;
}

void Brinecount::PressButton(PictureId id) {
    form_.SetPictureVisible(id, false);
}

void Brinecount::ReleaseButton(PictureId id) {
    // Image4 and Image5 are not shown again here. The others return before their action runs, so
    // an action that fails does not leave them hidden.
    if (id != PictureId::Image4 && id != PictureId::Image5) {
        form_.SetPictureVisible(id, true);
    }
    if (const auto action = ActionOf(id)) {
        (this->*action)();
    }
}

// `k` counts from 1, as the poll reads the options, and is not checked here.
bool Brinecount::SetOption(int k, bool on) {
    return EditDataFile(kOptionsMarker, k, on ? "+" : "-");
}

bool Brinecount::SetMessageTemplate(const std::string& text) {
    return EditDataFile(kMessageMarker, 1, text);
}

bool Brinecount::EditDataFile(std::string_view marker, int line, const std::string& text) {
    bool written = false;
    Handle([&] {
        // Memory is left alone: the poll takes the new value from the file, like an outside edit.
        // The result is set before the poll, so it tells of the edit alone.
        written = dataFile_.EditValue(marker, line, text);
        poller_.Label4DblClick();
    });
    return written;
}

}  // namespace brine
