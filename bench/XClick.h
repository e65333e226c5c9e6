// What the window benchmarks share: a click as the player makes it, through XTest, and the
// figures of a run of latencies.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// Presses the left button at a point of the window, holds it 20 ms (the pressed look shows;
// the action runs on release), lets go, and returns when it let go.
inline Clock::time_point ClickAt(Display* display, Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const Clock::time_point released = Clock::now();
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    return released;
}

// "N clicks: median, p99, max; M WHAT".
inline void PrintLatencies(std::vector<double> ms, int missed, const char* missedWhat) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) {
        return ms[std::min(ms.size() - 1,
                           static_cast<std::size_t>(q * static_cast<double>(ms.size())))];
    };
    std::printf("%zu clicks: median %.1f ms, p99 %.1f ms, max %.1f ms; %d %s\n", ms.size(), at(0.5),
                at(0.99), ms.back(), missed, missedWhat);
}

}  // namespace bench
