// Running on the window's thread: its timers, tasks handed to it from other threads, its end.
#pragma once

#include <chrono>
#include <functional>

namespace brine {

enum class ShellTimer {
    Poll,        // every second, the poll of the data file
    EarlyPoll,   // once, when content still settling may be taken
    TapRelease,  // once, when a tapped action's button is let go
    PlaceSave,   // once, when a moved window has come to rest
    FeedSecret,  // every second while the live feed is on, its secret read again
    FeedRetry,   // every second while the live feed waits for its port
};

class WindowThread {
  public:
    virtual ~WindowThread() = default;

    // Calls `due` after `interval`, again and again when `repeat`; starting a timer again
    // replaces what it was set to.
    virtual void StartTimer(ShellTimer timer, std::chrono::milliseconds interval, bool repeat,
                            std::function<void()> due) = 0;
    virtual void StopTimer(ShellTimer timer) = 0;
    // Runs `task` on the window's thread, soon; from any thread. A task posted after the window
    // closed is dropped.
    virtual void RunOnWindow(std::function<void()> task) = 0;
    // Ends the run: the window closes as the player closing it would.
    virtual void Quit() = 0;
};

}  // namespace brine
