// The cues on Linux, as the shell sees them: the module that plays them (and Qt Multimedia with
// it) is loaded once cues are about to play, after the window has shown, never before.
#pragma once

#include <QLibrary>
#include <memory>

#include "shell/CueSpeaker.h"

namespace brine {

class LazyCueSpeaker : public CueSpeaker {
  public:
    void Prepare() override;
    void Play(Cue cue) override;

  private:
    QLibrary module_;
    std::unique_ptr<CueSpeaker> speaker_;
    bool tried_ = false;

    void Load();
};

}  // namespace brine
