// The tasks handed to the window's thread from any thread: kept in a queue the window owns and
// drains when its private message comes. The message carries nothing, so one another program
// posts, whatever its parameters, runs nothing that was not queued here. Tasks still queued
// when the window goes are freed, never run.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <mutex>

namespace brine {

class WindowTasks {
  public:
    static constexpr UINT kMessage = WM_APP + 3;

    // The window that drains the queue; nullptr once it is gone.
    void Attach(HWND window);
    // Queues the task and tells the window; false when there is no window to tell.
    bool Post(std::function<void()> task);
    // On the window's thread, at its message: runs what is queued now.
    void Drain();

  private:
    std::mutex mutex_;
    HWND window_ = nullptr;
    std::deque<std::function<void()>> queued_;
};

}  // namespace brine
