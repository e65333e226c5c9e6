// How the Windows window sits on the desktop and how it looks: on top or not, its opacity, its
// size for the zoom and the display's scale, its place, and the hints over its controls.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "face/FormControls.h"
#include "shell/WindowPlace.h"

namespace brine {

inline constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// On top of the game, never activated by a click, yet in the taskbar.
inline constexpr DWORD kWindowExStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_APPWINDOW;

class Win32Look {
  public:
    // `zoomed` is told the factor the face is drawn at, each time it changes.
    Win32Look(HWND window, std::array<HWND, 2> lists, std::function<void(int zoom)> zoomed);
    ~Win32Look();
    Win32Look(const Win32Look&) = delete;
    Win32Look& operator=(const Win32Look&) = delete;

    // Each button's and list's hint, shown when the pointer rests on it.
    void AddHints();

    // The whole look: stay on top, the opacity, whether clicks reach the window (a window that
    // takes none is layered and transparent to the mouse, so each click reaches the window
    // below), the face at the player's zoom times the display's whole scale, a place to go to.
    void Apply(const WindowLook& look);
    // Moved to a display of another scale (WM_DPICHANGED): the suggested place, our own size.
    void DisplayChanged(UINT dpi, const RECT& suggested);

    // The factor the face is drawn at, and where an area of the face is in the window then.
    int Zoom() const { return zoom_; }
    RECT OnWindow(const PixelRect& area) const;

    // The client area's place, which the settings keep: the frame's size differs between
    // systems and themes.
    std::optional<ScreenPoint> Place() const;
    // The screens whole, or what of each the taskbar leaves free.
    static std::vector<ScreenRect> Screens(bool workAreas = false);

  private:
    HWND window_;
    std::array<HWND, 2> lists_;
    HWND tips_ = nullptr;
    std::list<std::wstring> hints_;  // the tooltip control keeps pointers into these
    HFONT listFont_ = nullptr;
    int playerZoom_ = 1;
    int displayScale_ = 1;
    int zoom_ = 1;
    int opacity_ = 100;
    bool takesClicks_ = true;
    bool sized_ = false;
    std::function<void(int)> zoomed_;

    void Resize();
    void ApplyStyles();
    void MoveTo(ScreenPoint place);
};

}  // namespace brine
