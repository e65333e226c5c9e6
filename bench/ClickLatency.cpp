// Click to the first changed pixel of the home gauge, as a player sees it: an XTest click on
// the own hit button, then the gauge polled with XGetImage until it differs. The next click
// undoes the hit, so every click changes the gauge. Between clicks it waits for the data file
// to be written, so no click queues behind the save of the one before.
//   usage: click-latency WINDOW_ID DATA_FILE CLICKS
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "XClick.h"
#include "XPixels.h"

namespace {

using bench::Clock;

constexpr int kOwnHitX = 77, kOwnHitY = 42;
constexpr int kOwnRepairX = 96, kOwnRepairY = 66;

std::string FileText(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Sleep(double ms) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: click-latency WINDOW_ID DATA_FILE CLICKS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const char* dataFile = argv[2];
    const int clicks = std::atoi(argv[3]);
    std::vector<double> latencies;
    int missed = 0;
    for (int i = 0; i < clicks; ++i) {
        const bool hit = i % 2 == 0;
        const std::string before = bench::PixelsOf(display, window);
        const std::string fileBefore = FileText(dataFile);
        const Clock::time_point released = bench::ClickAt(
            display, window, hit ? kOwnHitX : kOwnRepairX, hit ? kOwnHitY : kOwnRepairY);
        bool changed = false;
        while (Clock::now() - released < std::chrono::seconds(2)) {
            if (bench::PixelsOf(display, window) != before) {
                changed = true;
                break;
            }
            Sleep(0.2);
        }
        const double ms =
            std::chrono::duration<double, std::milli>(Clock::now() - released).count();
        if (changed) {
            latencies.push_back(ms);
        } else {
            ++missed;
        }
        for (int wait = 0; wait < 400 && FileText(dataFile) == fileBefore; ++wait) {
            Sleep(5);
        }
        Sleep(30);
    }
    if (latencies.empty()) {
        std::printf("no click changed the gauge\n");
        return 1;
    }
    bench::PrintLatencies(latencies, missed, "did not change the gauge");
    return missed == 0 ? 0 : 1;
}
