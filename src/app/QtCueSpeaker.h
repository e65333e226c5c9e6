// The cues on Linux: Qt Multimedia's sound effects, made at the first cue and kept.
#pragma once

#include <QSoundEffect>
#include <array>
#include <memory>

#include "shell/CueSpeaker.h"

namespace brine {

class QtCueSpeaker : public CueSpeaker {
  public:
    void Play(Cue cue) override;

  private:
    std::array<std::unique_ptr<QSoundEffect>, kCueCount> effects_;
    bool made_ = false;
    bool silent_ = false;  // no sound device: told once, then nothing is tried

    void Make();
    void GoSilent(const char* why);
};

}  // namespace brine
