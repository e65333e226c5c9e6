#include "win/WindowTasks.h"

#include <utility>

namespace brine {

void WindowTasks::Attach(HWND window) {
    std::deque<std::function<void()>> dropped;
    const std::lock_guard<std::mutex> lock(mutex_);
    window_ = window;
    if (window == nullptr) {
        dropped.swap(queued_);  // freed as the scope ends, after the lock
    }
}

bool WindowTasks::Post(std::function<void()> task) {
    HWND window = nullptr;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (window_ == nullptr) {
            return false;
        }
        window = window_;
        queued_.push_back(std::move(task));
    }
    // One message is enough for any number of tasks: a drain takes them all.
    return ::PostMessageW(window, kMessage, 0, 0) != 0;
}

void WindowTasks::Drain() {
    for (;;) {
        std::function<void()> task;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (queued_.empty()) {
                return;
            }
            task = std::move(queued_.front());
            queued_.pop_front();
        }
        task();
    }
}

}  // namespace brine
