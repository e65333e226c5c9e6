// The locked tally: while locked, clicks on it go through to the game and a lock mark shows.
// Locking needs a way back that works without the mouse on the tally: a key bound to unlock,
// or the tray icon. `--send unlock` works too, but a player at the game needs one of the two.
// The lock is kept over a restart, and a locked start says in a passing note how to unlock.
#pragma once

#include <optional>
#include <string>

#include "face/Face.h"
#include "shell/DesktopFacts.h"
#include "shell/HotkeyBinder.h"
#include "shell/PassingNotes.h"
#include "shell/PlayerSettings.h"
#include "shell/TallyLook.h"
#include "shell/WindowDialogs.h"

namespace brine {

class MouseLock {
  public:
    // `keys` tells whether the unlock key works now: written in the settings is not enough, it
    // must be grabbed from the desktop.
    MouseLock(PlayerSettings& settings, const DesktopFacts& desktop, WindowDialogs& dialogs,
              Face& face, const HotkeyBinder& keys, TallyLook& look, PassingNotes& notes)
        : settings_(settings),
          desktop_(desktop),
          dialogs_(dialogs),
          face_(face),
          keys_(keys),
          look_(look),
          notes_(notes) {}

    // At the start: a lock kept from the last run takes effect again, and the note says how
    // to unlock.
    void Resume();
    // The refusal, with nothing changed, when there would be no way back; none when locked.
    std::optional<std::string> Lock();
    void Unlock();
    // A lock whose last way back went (the tray it relied on gone) is given up, with a note.
    void GiveUpWithNoWayBack();
    bool Locked() const { return locked_; }
    // Following dims the tally beside another window: faded to `percent` and letting clicks
    // through, whatever the player's lock; undimmed, it is as the player's lock has it.
    void SetDimmed(bool dimmed, int percent);
    bool Dimmed() const { return dimmed_; }

    // How the player unlocks now, in one sentence.
    std::string WaysOut() const;
    // Why the tally cannot lock now; none when it can.
    std::optional<std::string> Refusal() const;

  private:
    PlayerSettings& settings_;
    const DesktopFacts& desktop_;
    WindowDialogs& dialogs_;
    Face& face_;
    const HotkeyBinder& keys_;
    TallyLook& look_;
    PassingNotes& notes_;
    bool locked_ = false;
    bool dimmed_ = false;

    void Apply(bool locked);
};

}  // namespace brine
