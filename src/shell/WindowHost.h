// What the shell needs of a window beyond its face, by concern: showing the tally, telling and
// asking the player, the desktop's facts, and running on the window's thread. Each window
// implements it once; the rules that use it live in the shell, and each part of the shell is
// given only the concerns it uses.
#pragma once

#include "shell/DesktopFacts.h"
#include "shell/WindowDialogs.h"
#include "shell/WindowShowing.h"
#include "shell/WindowThread.h"

namespace brine {

class WindowHost : public WindowShowing,
                   public WindowDialogs,
                   public DesktopFacts,
                   public WindowThread {};

}  // namespace brine
