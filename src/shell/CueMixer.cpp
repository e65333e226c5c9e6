#include "shell/CueMixer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace brine {

void CueMixer::Add(Cue cue) {
    // What was handed on already goes, so the mix never grows past the longest cue.
    mixed_.erase(mixed_.begin(), mixed_.begin() + static_cast<std::ptrdiff_t>(next_));
    next_ = 0;
    const std::vector<std::int16_t>& sound = sounds_[static_cast<std::size_t>(cue)];
    if (mixed_.size() < sound.size()) {
        mixed_.resize(sound.size(), 0);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        mixed_[i] += sound[i];
    }
}

std::size_t CueMixer::Take(std::span<std::int16_t> into) {
    const std::size_t count = std::min(into.size(), mixed_.size() - next_);
    for (std::size_t i = 0; i < count; ++i) {
        into[i] = static_cast<std::int16_t>(
            std::clamp<std::int32_t>(mixed_[next_ + i], std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max()));
    }
    next_ += count;
    if (next_ == mixed_.size()) {
        mixed_.clear();
        next_ = 0;
    }
    return count;
}

namespace {

std::uint32_t Little(std::span<const char> bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < size; ++k) {
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
    }
    return value;
}

}  // namespace

// RIFF chunks after the "WAVE" mark: a "fmt " one that says 16-bit mono PCM at the rate, and a
// "data" one; any other chunk is passed over.
std::optional<std::vector<std::int16_t>> WaveSamples(std::span<const char> bytes, int rate) {
    const auto mark = [&bytes](std::size_t at, std::string_view text) {
        return at + text.size() <= bytes.size() &&
               std::string_view(bytes.data() + at, text.size()) == text;
    };
    if (!mark(0, "RIFF") || !mark(8, "WAVE")) {
        return std::nullopt;
    }
    bool format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        if (mark(at, "fmt ")) {
            format = size >= 16 && Little(bytes, body, 2) == 1 && Little(bytes, body + 2, 2) == 1 &&
                     Little(bytes, body + 4, 4) == static_cast<std::uint32_t>(rate) &&
                     Little(bytes, body + 14, 2) == 16;
        } else if (mark(at, "data")) {
            if (!format) {
                return std::nullopt;
            }
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                samples[i] = static_cast<std::int16_t>(Little(bytes, body + 2 * i, 2));
            }
            return samples;
        }
        at = body + size + (size & 1);  // a chunk of odd size is padded to an even one
    }
    return std::nullopt;
}

}  // namespace brine
