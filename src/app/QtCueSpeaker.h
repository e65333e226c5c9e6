// The cues on Linux: Qt Multimedia's sound effects, each cue's loaded ahead of its turn. A played
// effect is not played again: under PulseAudio, Qt's stream of a short effect now and then
// stalls after it played, and the stalled effect then plays nothing (measured: 4 of 10 cues lost
// when one effect played every two seconds). Each play therefore uses the effect loaded for it
// and loads the next.
#pragma once

#include <QSoundEffect>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "app/CueModule.h"
#include "shell/CueSpeaker.h"

namespace brine {

class QtCueSpeaker : public CueSpeaker {
  public:
    explicit QtCueSpeaker(CueSounds sounds) : sounds_(std::move(sounds)) {}
    void Play(Cue cue) override;

  private:
    struct Played {
        std::unique_ptr<QSoundEffect> effect;
        std::chrono::steady_clock::time_point at;
    };
    CueSounds sounds_;
    std::array<std::unique_ptr<QSoundEffect>, kCueCount> ready_;
    std::vector<Played> played_;  // kept until surely done: a cue lasts under half a second
    bool made_ = false;
    bool silent_ = false;  // no sound device: told once, then nothing is tried

    void Make();
    std::unique_ptr<QSoundEffect> Load(Cue cue);
    void GoSilent(const char* why);
};

}  // namespace brine
