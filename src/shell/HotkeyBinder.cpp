/*
 * Binds the hotkeys anew on each Bind and gathers the problems to show. A text is parsed to a
 * chord, resolved to a system key and then grabbed; only a successful grab sets grabbed_. Of two
 * actions sharing a key, the earlier in AllPlayerActions keeps it.
 */
#include "shell/HotkeyBinder.h"

#include <algorithm>

namespace brine {

std::vector<std::string> HotkeyBinder::Bind(const HotkeyTexts& keys) {
    ReleaseAll();
    std::vector<std::string> problems;
    const bool anyBound =
        std::any_of(keys.begin(), keys.end(), [](const std::string& key) { return !key.empty(); });
    if (const std::string why = backend_.Unavailable(); !why.empty()) {
        if (anyBound) {
            problems.push_back(why);
        }
        return problems;
    }
    std::vector<SystemKey> bound;
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        const std::string& text = keys[static_cast<std::size_t>(info.action)];
        if (text.empty()) {
            continue;
        }
        const std::optional<KeyChord> chord = KeyChord::Parse(text);
        const std::optional<SystemKey> key = chord ? backend_.Resolve(*chord) : std::nullopt;
        if (!key) {
            problems.push_back(HotkeyProblem(text, info.action, HotkeyFault::NotOnKeyboard));
        } else if (std::find(bound.begin(), bound.end(), *key) != bound.end()) {
            problems.push_back(HotkeyProblem(text, info.action, HotkeyFault::BoundTwice));
        } else if (!backend_.Grab(*key, info.action)) {
            problems.push_back(HotkeyProblem(text, info.action, HotkeyFault::HeldElsewhere));
        } else {
            // Only grabbed keys are listed: when another program holds a key, a second action
            // bound to it is tried as well and reported as held elsewhere, not as bound twice.
            bound.push_back(*key);
            grabbed_[static_cast<std::size_t>(info.action)] = true;
        }
    }
    return problems;
}

}  // namespace brine
