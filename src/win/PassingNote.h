// A note beside the tally that takes no click and goes away by itself: a small topmost window,
// layered and transparent to the mouse, that never takes the keyboard.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

namespace brine {

// The note of the size the core gave it, its text set as the core measured it (the form's font
// at kNoteFontPixelHeight, within the notes' margins).
void ShowPassingNoteAt(const std::wstring& text, POINT topLeft, SIZE size,
                       std::chrono::milliseconds shown);

}  // namespace brine
