/*
 * Exports the speaker's factory unmangled, so it can be found by name.
 */
#include "app/CueModule.h"

#include "app/QtCueSpeaker.h"

extern "C" __attribute__((visibility("default"))) brine::CueSpeaker* brinecount_make_cue_speaker(
    const brine::CueSounds* sounds) {
    return new brine::QtCueSpeaker(*sounds);
}
