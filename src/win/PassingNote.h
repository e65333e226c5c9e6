// A note beside the tally that takes no click and goes away by itself: a small topmost window,
// layered and transparent to the mouse, that never takes the keyboard.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

namespace brine {

// The note's size: the text wraps inside it.
inline constexpr int kPassingNoteWidth = 320;
inline constexpr int kPassingNoteHeight = 56;

void ShowPassingNoteAt(const std::wstring& text, POINT topLeft, std::chrono::milliseconds shown);

}  // namespace brine
