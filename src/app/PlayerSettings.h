// The player's own settings file: an INI file in the XDG config folder
// (~/.config/brinecount/brinecount.ini), never the data file, whose format other programs read.
#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QSettings>
#include <array>
#include <optional>

#include "command/PlayerAction.h"

namespace brine {

// One key per action; an empty sequence leaves the action unbound.
using HotkeyBindings = std::array<QKeySequence, 12>;

class PlayerSettings {
  public:
    PlayerSettings();

    // Nothing is bound until the player binds it.
    HotkeyBindings Hotkeys() const;
    void SetHotkeys(const HotkeyBindings& bindings);

    // Where the player last left the window; none until it was moved.
    std::optional<QPoint> Position() const;
    void SetPosition(const QPoint& position);

    // The window's look: on top of other windows (the default), its opacity in percent, its
    // zoom.
    bool StayOnTop() const;
    void SetStayOnTop(bool onTop);
    int Opacity() const;
    void SetOpacity(int percent);
    // The face enlarged ×1 (the default), ×2 or ×3.
    int Zoom() const;
    void SetZoom(int zoom);

    // Whether the battle is kept over a restart (the default).
    bool KeepsBattle() const;
    void SetKeepsBattle(bool keep);

    QString FileName() const { return settings_.fileName(); }

  private:
    mutable QSettings settings_;
};

inline std::size_t IndexOf(PlayerAction action) {
    return static_cast<std::size_t>(action);
}

}  // namespace brine
