// The tally's icon in the tray, a way to it that the mouse always reaches: shown when the player
// turns it on, and by itself while the tally is out of the mouse's reach (locked, dimmed or
// hidden by following), where the desktop has a tray.
#pragma once

#include "shell/DesktopFacts.h"
#include "shell/PlayerSettings.h"
#include "shell/WindowShowing.h"

namespace brine {

class TrayIcon {
  public:
    TrayIcon(PlayerSettings& settings, const DesktopFacts& desktop, WindowShowing& window)
        : settings_(settings), desktop_(desktop), window_(window) {}

    // Where the mouse cannot reach the tally now.
    struct Reach {
        bool locked = false;  // by the player
        bool dimmed = false;  // by following
        bool hidden = false;  // by following
        bool operator==(const Reach&) const = default;
    };

    // At the start: the player's choice is read once, and only SetAsked changes it after.
    void Resume() { asked_ = settings_.ShowsTray(); }
    // After every change: the icon comes or goes as the rule has it, and a shown icon is told
    // again when its menu changed entries (Unlock, Show Brinecount).
    void Follow(Reach reach);
    bool Shown() const { return shown_; }
    // The player's choice, kept in the settings; the icon follows at the next Follow.
    void SetAsked(bool asked);
    bool Asked() const { return asked_; }
    // Closing: the icon goes, and nothing brings it back.
    void Close();

  private:
    PlayerSettings& settings_;
    const DesktopFacts& desktop_;
    WindowShowing& window_;
    bool asked_ = false;
    bool shown_ = false;
    Reach reach_;
    bool closed_ = false;
};

}  // namespace brine
