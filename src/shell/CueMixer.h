// The sound cues mixed into one stream of samples, for a speaker that keeps one sound stream
// open the whole run: a cue starts at the next sample handed on, over whatever still plays, so
// no cue waits for another or for a stream to open. What it holds is never more than the
// longest cue.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "battle/DamageCue.h"

namespace brine {

class CueMixer {
  public:
    using Sounds = std::array<std::vector<std::int16_t>, kCueCount>;

    explicit CueMixer(Sounds sounds) : sounds_(std::move(sounds)) {}

    // The cue, from the next sample handed on.
    void Add(Cue cue);
    // Hands on the next samples, at most `into`'s size, each the sum of the cues playing there
    // held within 16 bits; how many it handed on (none once every cue has played out).
    std::size_t Take(std::span<std::int16_t> into);
    // Whether samples are left to hand on.
    bool Playing() const { return next_ < mixed_.size(); }

  private:
    Sounds sounds_;
    std::vector<std::int32_t> mixed_;  // from next_ on: what is still to be handed on
    std::size_t next_ = 0;
};

// The samples of a 16-bit mono PCM WAV file at `rate` samples a second; none when the bytes are
// not one.
std::optional<std::vector<std::int16_t>> WaveSamples(std::span<const char> bytes, int rate);

}  // namespace brine
