// The player's own settings file: an INI file in the XDG config folder
// (~/.config/brinecount/brinecount.ini), never the data file, whose format other programs read.
#pragma once

#include <QKeySequence>
#include <QSettings>
#include <array>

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

    QString FileName() const { return settings_.fileName(); }

  private:
    mutable QSettings settings_;
};

inline std::size_t IndexOf(PlayerAction action) {
    return static_cast<std::size_t>(action);
}

}  // namespace brine
