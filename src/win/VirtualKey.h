// How a stored key is named to Windows: its virtual-key code and the MOD_ flags RegisterHotKey
// takes, and back, for the keys the binding dialog records.
#pragma once

#include <windows.h>

#include <optional>

#include "action/KeyChord.h"

namespace brine {

struct VirtualKey {
    UINT code = 0;
    UINT modifiers = 0;  // MOD_CONTROL, MOD_ALT, MOD_SHIFT, MOD_WIN

    // None for a key this keyboard has no code for.
    static std::optional<VirtualKey> Of(const KeyChord& chord);
    // The chord of a key the binding dialog's hotkey control recorded; none for a key with no
    // name in the settings file.
    std::optional<KeyChord> Chord() const;

    // The packed key of a hotkey control (HKM_GETHOTKEY, HKM_SETHOTKEY), which has no Windows
    // key: a chord with it shows without it.
    static VirtualKey FromControl(WORD packed);
    WORD ForControl() const;

    bool operator==(const VirtualKey&) const = default;
};

}  // namespace brine
