// Hotkeys that work while the game has the keyboard: each bound key is registered with
// RegisterHotKey for the window, so its presses come to the window whichever one is active.
// The key back-end of the Windows window.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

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

    // The action of a WM_HOTKEY's identifier; none for another one.
    std::optional<PlayerAction> ActionOf(WPARAM id) const;
    // The virtual-key code of a registered action, to see when its key comes up.
    UINT CodeOf(PlayerAction action) const;

  private:
    HWND window_ = nullptr;
    std::array<std::optional<SystemKey>, kActionCount> registered_{};
};

}  // namespace brine
