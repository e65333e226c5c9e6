// Hotkeys that work while the game has the keyboard: each bound key is registered with
// RegisterHotKey for the window, so its presses come to the window whichever one is active.
// Windows tells of a press only: while a key is held, whether it is up again is asked every
// 15 ms. The key back-end of the Windows window.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

#include "shell/KeyBackend.h"
#include "win/VirtualKey.h"

namespace brine {

class WindowsHotkeys : public KeyBackend {
  public:
    WindowsHotkeys() = default;
    ~WindowsHotkeys() override { ReleaseAll(); }
    WindowsHotkeys(const WindowsHotkeys&) = delete;
    WindowsHotkeys& operator=(const WindowsHotkeys&) = delete;

    // The window the keys are registered for; none is until it is set.
    void SetWindow(HWND window) { window_ = window; }

    std::optional<SystemKey> Resolve(const KeyChord& chord) const override;
    bool Grab(SystemKey key, PlayerAction action) override;
    void ReleaseAll() override;

    // The window's WM_HOTKEY: the key's press is delivered.
    void Pressed(WPARAM id);
    // The window's WM_TIMER of kUpTimer: each held key that is up again is delivered so.
    void CheckUp();
    static constexpr UINT_PTR kUpTimer = 1;

  private:
    HWND window_ = nullptr;
    std::array<std::optional<SystemKey>, kActionCount> registered_{};
    std::vector<PlayerAction> down_;  // pressed, not yet up
};

}  // namespace brine
