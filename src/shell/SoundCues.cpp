#include "shell/SoundCues.h"

namespace brine {

// The marks follow every change whether cues are on or not, so turning them on mid-battle
// plays nothing for what happened before.
void SoundCues::Follow() {
    const DamageMarks now = MarksOf(tally_.State());
    if (settled_) {
        if (const std::optional<Cue> cue = CueBetween(marks_, now); cue && settings_.PlaysCues()) {
            speaker_.Play(*cue);
        }
    }
    marks_ = now;
}

void SoundCues::Settle() {
    marks_ = MarksOf(tally_.State());
    settled_ = true;
    TurnedOn();
}

void SoundCues::TurnedOn() {
    if (settings_.PlaysCues()) {
        speaker_.Prepare();
    }
}

}  // namespace brine
