// A keyboard a test describes: keys it lacks, and chords another program holds.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shell/KeyBackend.h"

namespace brine::test {

class FakeKeyBackend : public KeyBackend {
  public:
    std::string unavailable;
    std::set<std::string> missing;  // key names this keyboard lacks ("F13")
    std::set<std::string> taken;    // chords another program holds ("Ctrl+Alt+1")
    std::vector<std::pair<SystemKey, PlayerAction>> grabbed;

    std::string Unavailable() const override { return unavailable; }

    std::optional<SystemKey> Resolve(const KeyChord& chord) const override {
        if (missing.contains(chord.key)) {
            return std::nullopt;
        }
        const std::uint32_t modifiers = (chord.control ? 1 : 0) | (chord.alt ? 2 : 0) |
                                        (chord.shift ? 4 : 0) | (chord.super ? 8 : 0) |
                                        (chord.keypad ? 16 : 0);
        return SystemKey{static_cast<std::uint32_t>(std::hash<std::string>{}(chord.key)),
                         modifiers};
    }

    bool Grab(SystemKey key, PlayerAction action) override {
        for (const std::string& chord : taken) {
            if (Resolve(*KeyChord::Parse(chord)) == key) {
                return false;
            }
        }
        grabbed.emplace_back(key, action);
        return true;
    }

    void ReleaseAll() override { grabbed.clear(); }

    // A bound key goes down or comes up.
    void Type(PlayerAction action, bool pressed) const { Deliver(action, pressed); }
};

}  // namespace brine::test
