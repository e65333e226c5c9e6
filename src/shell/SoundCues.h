// The cues of a battle as it is played: after each handler, the cue of a threshold its change
// crossed, when the player has cues on. What the start-up brings (a restored battle, the data
// file as it stands) crosses nothing.
#pragma once

#include "battle/DamageCue.h"
#include "battle/Tally.h"
#include "shell/CueSpeaker.h"
#include "shell/PlayerSettings.h"

namespace brine {

class SoundCues {
  public:
    SoundCues(const Tally& tally, const PlayerSettings& settings, CueSpeaker& speaker)
        : tally_(tally), settings_(settings), speaker_(speaker) {}

    // After every handler, the poll's included.
    void Follow();
    // The figures as they stand are where the battle starts from; cues that are on are made
    // ready to play.
    void Settle();
    // The player turned cues on or off: cues now on are made ready to play.
    void TurnedOn();

  private:
    const Tally& tally_;
    const PlayerSettings& settings_;
    CueSpeaker& speaker_;
    DamageMarks marks_;
    bool settled_ = false;
};

}  // namespace brine
