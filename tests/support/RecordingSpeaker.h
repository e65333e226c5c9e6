// A speaker that keeps the cues it was asked to play, in order.
#pragma once

#include <vector>

#include "shell/CueSpeaker.h"

namespace brine::test {

struct RecordingSpeaker : CueSpeaker {
    std::vector<Cue> played;
    void Play(Cue cue) override { played.push_back(cue); }
    int prepared = 0;
    void Prepare() override { ++prepared; }
};

}  // namespace brine::test
