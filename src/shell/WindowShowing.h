// How a window shows the tally on the desktop: its look, its place, its front and its tray icon.
#pragma once

#include <optional>

#include "shell/WindowPlace.h"

namespace brine {

class WindowShowing {
  public:
    virtual ~WindowShowing() = default;

    // The window's whole look (TallyLook): stay on top, opacity, zoom, whether it takes the
    // mouse (while not, every click, wheel and hover on it reaches the window below; it stays
    // on top and painted either way) and a place to move to.
    virtual void ApplyLook(const WindowLook& look) = 0;
    // The client area's top left on the desktop (none while minimised).
    virtual std::optional<ScreenPoint> Place() const = 0;
    // Brings the tally above the other windows without taking the keyboard from the one that
    // has it.
    virtual void RaiseTally() = 0;
    // Puts the tally's icon in the tray, or takes it away; told again while shown when its menu
    // changed entries. Its menu is the shell's TrayMenu, and what the player does with it goes
    // to TrayClicked and Choose.
    virtual void ShowTrayIcon(bool shown) = 0;
};

}  // namespace brine
