// What a window knows of the desktop around it, and the desktop's way of opening things.
#pragma once

#include <string>
#include <vector>

#include "shell/WindowPlace.h"

namespace brine {

class DesktopFacts {
  public:
    virtual ~DesktopFacts() = default;

    // Whether the desktop has a tray the tally's icon can stand in now.
    virtual bool HasTray() const = 0;
    // The desktop's screens, as rectangles of the desktop.
    virtual std::vector<ScreenRect> Screens() const = 0;
    // Opens a folder, or a page, the way the desktop opens it.
    virtual void OpenPath(const std::string& path) = 0;
};

}  // namespace brine
