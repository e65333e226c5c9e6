// Plays the program's own sound cues, without waiting for them. A system with no sound device
// plays nothing and tells standard error once; a cue is never an error for the player.
#pragma once

#include "battle/DamageCue.h"

namespace brine {

class CueSpeaker {
  public:
    virtual ~CueSpeaker() = default;
    // Cues are about to play (they are on at the start, or were just turned on): a speaker that
    // loads what plays them does it now, so the first cue is not late.
    virtual void Prepare() {}
    virtual void Play(Cue cue) = 0;
};

}  // namespace brine
