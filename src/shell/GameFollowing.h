// Following the game: while on, the tally shows only beside the game's window (or its own) and
// stays out of the way of every other window. The player picks the game by activating its
// window; the choice is kept in the settings by the window's kind, so it holds over a restart.
#pragma once

#include <functional>
#include <string>

#include "shell/DesktopWatch.h"
#include "shell/PlayerSettings.h"
#include "shell/WindowDialogs.h"

namespace brine {

enum class Following {
    Off,
    Choosing,  // the next window of another program that the player activates is the game
    On,
};

// Whether the tally shows while `game` is followed: beside the game, its own windows, and
// whenever no window of the game is open (a game that closed is waited for in plain sight).
bool TallyShows(const ActiveWindow& active, const WindowKind& game, bool gameOpen);

class GameFollowing {
  public:
    // `away` is told each time the tally goes away beside another window or comes back: hidden,
    // or faded in place of hiding when the settings ask to dim (Dimmed tells which).
    using Away = std::function<void()>;
    GameFollowing(PlayerSettings& settings, DesktopWatch& desktop, WindowDialogs& host, Away away)
        : settings_(settings), desktop_(desktop), host_(host), away_(std::move(away)) {}
    GameFollowing(const GameFollowing&) = delete;
    GameFollowing& operator=(const GameFollowing&) = delete;

    // At the start: follows the game kept in the settings, when there is one, from the next
    // switch of windows on.
    void Resume();
    // The menu entry: from off, the next window activated becomes the game; otherwise
    // following stops and the tally shows.
    void Toggle();
    // Closing: the desktop is no longer watched.
    void Close();

    // The player asked to see the tally (the tray icon): a hidden tally shows until the next
    // switch of windows, which the rule then decides again.
    void ShowForNow();

    Following State() const { return state_; }
    bool Hidden() const { return !shown_ && !dimmed_; }
    bool Dimmed() const { return dimmed_; }

  private:
    PlayerSettings& settings_;
    DesktopWatch& desktop_;
    WindowDialogs& host_;
    Away away_;
    Following state_ = Following::Off;
    WindowKind game_;
    bool shown_ = true;
    bool dimmed_ = false;  // away by dimming, not by hiding
    // While choosing: the window active when the player chose the entry, which counts only once
    // the player has left it.
    ActiveWindow chosenFrom_;
    bool left_ = false;

    void Changed(DesktopChange change);
    void Show(bool shown);
};

}  // namespace brine
