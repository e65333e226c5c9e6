// A window switch to the tally shown or hidden, as a player sees it: another window is made
// active the way a pager does it (a _NET_ACTIVE_WINDOW request to the window manager), then
// the time until the tally's window is unmapped is taken from the server's own notice; the
// game made active again, the time until it is mapped.
//   usage: follow-latency TALLY_ID GAME_ID OTHER_ID SWITCHES
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void Activate(Display* display, Window window) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = 2;  // from a pager: the window manager obeys at once
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);
}

// Milliseconds until the tally is mapped (or unmapped); -1 after 3 s without it.
double Until(Display* display, Window tally, int type, Clock::time_point start) {
    while (Clock::now() - start < std::chrono::seconds(3)) {
        XEvent event;
        if (XCheckTypedWindowEvent(display, tally, type, &event)) {
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return -1;
}

void Report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%s median %.1f ms, max %.1f ms\n", what, ms[ms.size() / 2], ms.back());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: follow-latency TALLY_ID GAME_ID OTHER_ID SWITCHES\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const auto id = [](const char* text) {
        return static_cast<Window>(std::strtoul(text, nullptr, 0));
    };
    const Window tally = id(argv[1]), game = id(argv[2]), other = id(argv[3]);
    XSelectInput(display, tally, StructureNotifyMask);
    std::vector<double> hidden, shown;
    for (int k = 0; k < std::atoi(argv[4]); ++k) {
        const Clock::time_point away = Clock::now();
        Activate(display, other);
        hidden.push_back(Until(display, tally, UnmapNotify, away));
        const Clock::time_point back = Clock::now();
        Activate(display, game);
        shown.push_back(Until(display, tally, MapNotify, back));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (std::count(hidden.begin(), hidden.end(), -1) > 0 ||
        std::count(shown.begin(), shown.end(), -1) > 0) {
        std::printf("the tally did not follow every switch\n");
        return 1;
    }
    Report("another window active to the tally hidden:", hidden);
    Report("the game active again to the tally shown: ", shown);
    return 0;
}
