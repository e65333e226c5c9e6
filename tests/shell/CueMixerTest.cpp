#include "shell/CueMixer.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

CueMixer::Sounds Sounds() {
    CueMixer::Sounds sounds;
    sounds[static_cast<std::size_t>(Cue::OwnMelee)] = {100, 200, 300, 400};
    sounds[static_cast<std::size_t>(Cue::OwnSinking)] = {30000, 30000};
    sounds[static_cast<std::size_t>(Cue::EnemyMelee)] = {5000, -30000, 7};
    sounds[static_cast<std::size_t>(Cue::EnemySinking)] = {1};
    return sounds;
}

std::vector<std::int16_t> TakeAll(CueMixer& mixer, std::size_t step) {
    std::vector<std::int16_t> all;
    std::vector<std::int16_t> some(step);
    while (std::size_t taken = mixer.Take(some)) {
        all.insert(all.end(), some.begin(), some.begin() + static_cast<std::ptrdiff_t>(taken));
    }
    return all;
}

// A cue is handed on whole, in the pieces the stream takes, and then nothing.
TEST(CueMixer, HandsACueOnWholeThenNothing) {
    CueMixer mixer(Sounds());
    EXPECT_FALSE(mixer.Playing());
    mixer.Add(Cue::OwnMelee);
    EXPECT_TRUE(mixer.Playing());
    EXPECT_EQ(TakeAll(mixer, 3), (std::vector<std::int16_t>{100, 200, 300, 400}));
    EXPECT_FALSE(mixer.Playing());
    std::vector<std::int16_t> none(4);
    EXPECT_EQ(mixer.Take(none), 0u);
}

// A cue due while another plays starts at the next sample, over it: neither waits, neither is
// cut, and the sum is held within 16 bits.
TEST(CueMixer, ACueDueWhileAnotherPlaysIsMixedInAtOnce) {
    CueMixer mixer(Sounds());
    mixer.Add(Cue::OwnMelee);
    std::vector<std::int16_t> first(1);
    ASSERT_EQ(mixer.Take(first), 1u);
    mixer.Add(Cue::EnemyMelee);
    mixer.Add(Cue::OwnSinking);
    // {200, 300, 400} + {5000, -30000, 7} + {30000, 30000}
    EXPECT_EQ(TakeAll(mixer, 2), (std::vector<std::int16_t>{32767, 300, 407}));
}

// However many cues come, what is held is never more than the longest.
TEST(CueMixer, HoldsNoMoreThanTheLongestCue) {
    CueMixer mixer(Sounds());
    std::vector<std::int16_t> one(1);
    for (int i = 0; i < 10000; ++i) {
        mixer.Add(static_cast<Cue>(i % kCueCount));
        mixer.Take(one);
    }
    EXPECT_LE(TakeAll(mixer, 16).size(), 4u);
}

// A sound file in the cues' form, with a chunk before its samples.
std::string Wave(int rate, int channels, int bits, std::string samples, bool extraChunk = false) {
    const auto little = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int k = 0; k < bytes; ++k) {
            out += static_cast<char>((value >> (8 * k)) & 0xFF);
        }
        return out;
    };
    std::string body = "WAVEfmt " + little(16, 4) + little(1, 2) +
                       little(static_cast<std::uint32_t>(channels), 2) +
                       little(static_cast<std::uint32_t>(rate), 4) +
                       little(static_cast<std::uint32_t>(rate * channels * bits / 8), 4) +
                       little(static_cast<std::uint32_t>(channels * bits / 8), 2) +
                       little(static_cast<std::uint32_t>(bits), 2);
    if (extraChunk) {
        body += "LIST" + little(3, 4) + "abc" + std::string(1, '\0');  // odd: padded
    }
    body += "data" + little(static_cast<std::uint32_t>(samples.size()), 4) + samples;
    return "RIFF" + little(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// The cues' own sound files are read; any other form, or a file cut short, is none.
TEST(WaveSamples, ReadsTheCuesFormAndNothingElse) {
    const std::string two = std::string("\x01\x00\xFF\xFF", 4);  // 1 and -1
    const struct {
        const char* name;
        std::string bytes;
        std::optional<std::vector<std::int16_t>> samples;
    } cases[] = {
        {"the cues' form", Wave(22050, 1, 16, two), std::vector<std::int16_t>{1, -1}},
        {"a chunk before the samples", Wave(22050, 1, 16, two, true),
         std::vector<std::int16_t>{1, -1}},
        {"another rate", Wave(44100, 1, 16, two), std::nullopt},
        {"stereo", Wave(22050, 2, 16, two), std::nullopt},
        {"8-bit", Wave(22050, 1, 8, two), std::nullopt},
        {"cut short", Wave(22050, 1, 16, two).substr(0, 46), std::nullopt},
        {"no RIFF", "RIFX" + Wave(22050, 1, 16, two).substr(4), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WaveSamples(std::span<const char>(c.bytes.data(), c.bytes.size()), 22050),
                  c.samples);
    }
}

}  // namespace
}  // namespace brine
