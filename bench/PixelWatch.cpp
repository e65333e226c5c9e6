// Watches a part of a window (the home gauge unless X Y W H name another) and writes, for each
// time it changes, the moment it changed (CLOCK_MONOTONIC, in nanoseconds, one a line), until
// 10 s pass without a change. Another process that notes when it acted, on the same clock, gets
// its latency from it.
//   usage: pixel-watch WINDOW_ID OUT_FILE [X Y W H]
#include <X11/Xlib.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "XPixels.h"

namespace {

long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: pixel-watch WINDOW_ID OUT_FILE [X Y W H]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const bench::Part part = argc == 7 ? bench::Part{std::atoi(argv[3]), std::atoi(argv[4]),
                                                     std::atoi(argv[5]), std::atoi(argv[6])}
                                       : bench::kHomeGauge;
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) {
        return 1;
    }
    std::string shown = bench::PixelsOf(display, window, part);
    long long last = Now();
    while (Now() - last < 10000000000LL) {
        std::string now = bench::PixelsOf(display, window, part);
        if (now != shown) {
            last = Now();
            std::fprintf(out, "%lld\n", last);
            std::fflush(out);
            shown = std::move(now);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::fclose(out);
    return 0;
}
