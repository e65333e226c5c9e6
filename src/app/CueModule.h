// The sound cues' module (brinecount-cues), which holds all the program's use of Qt Multimedia:
// loaded only once cues are to play, so a tally without them never loads Qt Multimedia.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "shell/CueSpeaker.h"

namespace brine {

// What the module's speaker is given: each cue's sound, as a resource address, and where its
// one line for standard error goes.
struct CueSounds {
    std::array<std::string, kCueCount> sources;
    std::function<void(const std::string&)> warn;
};

// The module's one entry point, by this name: a new speaker, the caller's to delete.
inline constexpr const char* kCueModuleEntry = "brinecount_make_cue_speaker";
using MakeCueSpeaker = CueSpeaker* (*)(const CueSounds* sounds);

}  // namespace brine
