// The window's look, worked out in one place from what the player chose (stay on top, opacity,
// zoom, in the settings) and what the tally is now (locked, dimmed beside another window, a
// place to go to): every change gives the window the whole look again, so nothing chosen from
// any menu can bring back an opacity or the clicks while the tally is dimmed or locked.
#pragma once

#include <optional>

#include "shell/PlayerSettings.h"
#include "shell/WindowShowing.h"

namespace brine {

class TallyLook {
  public:
    TallyLook(const PlayerSettings& settings, WindowShowing& host)
        : settings_(settings), host_(host) {}

    // The player's lock: clicks go through.
    void SetLocked(bool locked);
    // Dimmed beside another window, faded to a percent (never brighter than the player's own
    // opacity) and letting clicks through; none: as the player has it.
    void SetDimmed(std::optional<int> percent);
    // The window goes there at the next look.
    void MoveTo(ScreenPoint place);
    // The look now, from the settings as they are, given to the window.
    void Apply();
    WindowLook Now() const;

  private:
    const PlayerSettings& settings_;
    WindowShowing& host_;
    bool locked_ = false;
    std::optional<int> dimmed_;
    std::optional<ScreenPoint> place_;
};

}  // namespace brine
