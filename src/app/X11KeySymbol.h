// How a key that Qt names is named on an X server: its key symbol and modifier mask.
#pragma once

#include <QKeyCombination>
#include <cstdint>

namespace brine {

struct X11KeySymbol {
    std::uint32_t keysym = 0;     // 0 when the key has no X name we know
    std::uint16_t modifiers = 0;  // Shift, Control, Mod1 (Alt), Mod4 (Super)

    // The X name of a combination that a key sequence editor recorded.
    static X11KeySymbol Of(QKeyCombination combination);
};

// The modifiers that tell one binding from another; Caps Lock and Num Lock do not.
inline constexpr std::uint16_t kBindingModifiers = 0x1 | 0x4 | 0x8 | 0x40;

}  // namespace brine
