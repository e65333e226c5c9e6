// Writes the four sound cues as 16-bit mono WAV files: the own ship low, the enemy high; the
// melee maximum one tone, the sinking maximum two. Pure tones, so each is told by its pitch.
//   usage: make-cues FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
// Silence after the sound: a player that stops its stream once the file's end is handed on
// (Qt's sound effect on PulseAudio does) cuts silence, not the cue.
constexpr int kTrailMs = 400;

struct CueSound {
    const char* file;
    double frequency;
    int pulses;
};

constexpr CueSound kCues[] = {
    {"own-melee.wav", 440.0, 1},
    {"own-sinking.wav", 330.0, 2},
    {"enemy-melee.wav", 880.0, 1},
    {"enemy-sinking.wav", 1320.0, 2},
};

// A pulse of `seconds`, faded in and out over 8 ms so that it starts and ends without a click.
void AddPulse(std::vector<std::int16_t>& samples, double frequency, double seconds) {
    const int count = static_cast<int>(seconds * kRate);
    const int fade = kRate * 8 / 1000;
    for (int i = 0; i < count; ++i) {
        const double envelope = std::min(
            {1.0, static_cast<double>(i) / fade, static_cast<double>(count - 1 - i) / fade});
        const double value = 0.5 * envelope * std::sin(2 * kPi * frequency * i / kRate);
        samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
    }
}

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) {
        out.put(static_cast<char>((value >> (8 * k)) & 0xFF));
    }
}

bool Write(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutLittleEndian(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);         // the format block's size
    PutLittleEndian(out, 1, 2);          // PCM
    PutLittleEndian(out, 1, 2);          // mono
    PutLittleEndian(out, kRate, 4);      // samples per second
    PutLittleEndian(out, kRate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);          // bytes per sample
    PutLittleEndian(out, 16, 2);         // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, data, 4);
    for (const std::int16_t sample : samples) {
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-cues FOLDER\n";
        return 2;
    }
    for (const CueSound& cue : kCues) {
        std::vector<std::int16_t> samples;
        if (cue.pulses == 1) {
            AddPulse(samples, cue.frequency, 0.25);
        } else {
            AddPulse(samples, cue.frequency, 0.12);
            samples.insert(samples.end(), kRate * 80 / 1000, 0);
            AddPulse(samples, cue.frequency, 0.12);
        }
        samples.insert(samples.end(), kRate * kTrailMs / 1000, 0);
        if (!Write(std::string(argv[1]) + "/" + cue.file, samples)) {
            std::cerr << "cannot write " << cue.file << "\n";
            return 1;
        }
    }
    return 0;
}
