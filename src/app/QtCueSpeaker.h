// The cues on Linux: one Qt Multimedia sound stream, opened once when cues are about to play and
// kept for the run, into which the cues are mixed (CueMixer) and written as they are due. No
// stream is opened, stalled or torn down per cue: under PulseAudio a sound effect's stream now
// and then stalls after it played, and tearing one down may wait on it, so a cue played through
// one could come late or not at all.
#pragma once

#include <QAudioFormat>
#include <QAudioSink>
#include <QTimer>
#include <memory>
#include <optional>

#include "app/CueModule.h"
#include "shell/CueMixer.h"
#include "shell/CueSpeaker.h"

namespace brine {

class QtCueSpeaker : public CueSpeaker {
  public:
    explicit QtCueSpeaker(CueSounds sounds) : sounds_(std::move(sounds)) {}
    ~QtCueSpeaker() override;
    void Prepare() override;
    void Play(Cue cue) override;

  private:
    CueSounds sounds_;
    std::optional<CueMixer> mixer_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;
    QTimer feed_;
    QTimer rest_;  // holds the stream once the last cue has played out
    bool made_ = false;
    bool silent_ = false;  // no sound device: told once, then nothing is tried

    void Make();
    // Hands the stream what it takes of the cues still playing; the feed runs while any is.
    void Feed();
    void GoSilent(const std::string& why);
};

}  // namespace brine
