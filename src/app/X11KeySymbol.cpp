/*
 * Translates a Qt key and its modifiers into an X key symbol and modifier mask. Of chooses
 * KeypadSymbol or KeySymbol by the keypad flag, then adds the modifier bits. Runs of keys are
 * computed as offsets, special keys come from the table, and other printable ASCII keeps its code.
 * A symbol of 0 means no name was found, and X11Hotkeys::Resolve then gives no key.
 */
#include "app/X11KeySymbol.h"

#include <array>
#include <utility>

namespace brine {

namespace {

// Keys whose X name is not their Latin-1 code. Letters, digits and punctuation are.
constexpr std::array<std::pair<int, std::uint32_t>, 22> kNamedKeys{{
    {Qt::Key_Escape, 0xff1b},   {Qt::Key_Tab, 0xff09},      {Qt::Key_Backspace, 0xff08},
    {Qt::Key_Return, 0xff0d},   {Qt::Key_Enter, 0xff8d},    {Qt::Key_Insert, 0xff63},
    {Qt::Key_Delete, 0xffff},   {Qt::Key_Pause, 0xff13},    {Qt::Key_Print, 0xff61},
    {Qt::Key_Home, 0xff50},     {Qt::Key_End, 0xff57},      {Qt::Key_Left, 0xff51},
    {Qt::Key_Up, 0xff52},       {Qt::Key_Right, 0xff53},    {Qt::Key_Down, 0xff54},
    {Qt::Key_PageUp, 0xff55},   {Qt::Key_PageDown, 0xff56}, {Qt::Key_ScrollLock, 0xff14},
    {Qt::Key_Space, 0x20},      {Qt::Key_Menu, 0xff67},     {Qt::Key_NumLock, 0xff7f},
    {Qt::Key_CapsLock, 0xffe5},
}};

// Keypad keys as X names them with Num Lock on.
std::uint32_t KeypadSymbol(int key) {
    // The digits are consecutive in both namings: 7 gives 0xffb0 + 7 = 0xffb7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return 0xffb0 + static_cast<std::uint32_t>(key - Qt::Key_0);
    }
    switch (key) {
        case Qt::Key_Asterisk:
            return 0xffaa;
        case Qt::Key_Plus:
            return 0xffab;
        case Qt::Key_Minus:
            return 0xffad;
        case Qt::Key_Period:
            return 0xffae;
        case Qt::Key_Slash:
            return 0xffaf;
        case Qt::Key_Enter:
            return 0xff8d;
        default:
            return 0;
    }
}

std::uint32_t KeySymbol(int key) {
    // F5 is 4 past F1 and gives 0xffbe + 4 = 0xffc2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
        return 0xffbe + static_cast<std::uint32_t>(key - Qt::Key_F1);
    }
    // Qt names letters by their capitals, while the key alone bears the small letter in X: Key_C
    // gives 'c', 0x63. Shift is told by the mask instead.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<std::uint32_t>(key - Qt::Key_A + 'a');
    }
    for (const auto& [qtKey, keysym] : kNamedKeys) {
        if (qtKey == key) {
            return keysym;
        }
    }
    if (key > 0x20 && key < 0x7f) {
        return static_cast<std::uint32_t>(key);
    }
    return 0;
}

}  // namespace

X11KeySymbol X11KeySymbol::Of(QKeyCombination combination) {
    const Qt::KeyboardModifiers held = combination.keyboardModifiers();
    const int key = static_cast<int>(combination.key());
    X11KeySymbol symbol;
    symbol.keysym = held.testFlag(Qt::KeypadModifier) ? KeypadSymbol(key) : KeySymbol(key);
    // The bits are those of kBindingModifiers, which the press is compared under; Ctrl+Shift gives
    // 0x4 | 0x1 = 0x5. The keypad flag adds none.
    if (held.testFlag(Qt::ShiftModifier)) {
        symbol.modifiers |= 0x1;
    }
    if (held.testFlag(Qt::ControlModifier)) {
        symbol.modifiers |= 0x4;
    }
    if (held.testFlag(Qt::AltModifier)) {
        symbol.modifiers |= 0x8;
    }
    if (held.testFlag(Qt::MetaModifier)) {
        symbol.modifiers |= 0x40;
    }
    return symbol;
}

}  // namespace brine
