// Picks the windowing system before the toolkit starts. On X11, or under XWayland, the window
// runs on X, where it can stay on top and take hotkeys; a session with no usable display ends
// with one clear line instead of the toolkit's abort.
#pragma once

#include <string>

namespace brine {

class DisplayChoice {
  public:
    // False, with the line to print, when no window can be opened. An explicit
    // QT_QPA_PLATFORM is kept.
    static bool Prepare(std::string& error);
};

}  // namespace brine
