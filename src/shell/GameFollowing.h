// Following the game: while on, the tally shows only beside the game's window (or its own) and
// stays out of the way of every other window. The player picks the game by activating its
// window; the choice is kept in the settings by the window's kind, so it holds over a restart.
#pragma once

#include <functional>
#include <string>

#include "shell/DesktopWatch.h"
#include "shell/PlayerSettings.h"
#include "shell/WindowHost.h"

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
    // `dim` is told when the tally is to fade beside another window (true) and come back beside
    // the game (false), in place of hiding, when the settings ask to dim.
    using Dim = std::function<void(bool dimmed)>;
    GameFollowing(PlayerSettings& settings, DesktopWatch& desktop, WindowHost& host, Dim dim)
        : settings_(settings), desktop_(desktop), host_(host), dim_(std::move(dim)) {}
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

    Following State() const { return state_; }

  private:
    PlayerSettings& settings_;
    DesktopWatch& desktop_;
    WindowHost& host_;
    Dim dim_;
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
