/*
 * Starts a cue's sound from the program's resources and gives up for good after the first failure.
 */
#include "win/WindowsCueSpeaker.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include "io/Warn.h"

namespace brine {

void WindowsCueSpeaker::Play(Cue cue) {
    if (silent_) {
        return;
    }
    // A cue of value 2 plays resource 103.
    const int id = kFirstResource + static_cast<int>(cue);
    if (!::PlaySoundW(MAKEINTRESOURCEW(id), ::GetModuleHandleW(nullptr),
                      SND_RESOURCE | SND_ASYNC | SND_NODEFAULT)) {
        silent_ = true;
        Warn("sound cues are not played: the sound device cannot play them");
    }
}

}  // namespace brine
