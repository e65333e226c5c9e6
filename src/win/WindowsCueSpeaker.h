// The cues on Windows: PlaySound from the program's own resources, without waiting, and never
// the system's default sound in a cue's place.
#pragma once

#include "shell/CueSpeaker.h"

namespace brine {

class WindowsCueSpeaker : public CueSpeaker {
  public:
    // The resource id of the first cue's WAVE; the others follow in the cues' order.
    static constexpr int kFirstResource = 101;

    void Play(Cue cue) override;

  private:
    bool silent_ = false;  // no sound device: told once, then nothing is tried
};

}  // namespace brine
