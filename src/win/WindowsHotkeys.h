// Hotkeys that work while the game has the keyboard: each bound key is registered with
// RegisterHotKey for the window, so its presses come to the window whichever one is active.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "command/PlayerAction.h"
#include "win/VirtualKey.h"

namespace brine {

// The key of each action as the settings file holds it; empty leaves the action unbound.
using HotkeyTexts = std::array<std::string, 12>;

class WindowsHotkeys {
  public:
    explicit WindowsHotkeys(HWND window) : window_(window) {}
    ~WindowsHotkeys() { UnregisterAll(); }
    WindowsHotkeys(const WindowsHotkeys&) = delete;
    WindowsHotkeys& operator=(const WindowsHotkeys&) = delete;

    // Registers the bound keys in place of the ones registered before. Returns one line for
    // each key that does not work, naming the key, its action and why.
    std::vector<std::string> Register(const HotkeyTexts& keys);
    void UnregisterAll();

    // The action of a WM_HOTKEY's identifier; none for another one.
    std::optional<PlayerAction> ActionOf(WPARAM id) const;
    // The virtual-key code of a registered action, to see when its key comes up.
    UINT CodeOf(PlayerAction action) const;

  private:
    HWND window_;
    std::array<std::optional<VirtualKey>, 12> registered_{};
};

}  // namespace brine
