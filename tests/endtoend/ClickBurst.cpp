// Clicks a window as fast as a player's fingers and faster: XTest presses at two places in turn,
// a few milliseconds apart, until killed or done.
//   usage: click-burst WINDOW_ID X1 Y1 X2 Y2 CLICKS   (places in the window's client area)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: click-burst WINDOW_ID X1 Y1 X2 Y2 CLICKS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const int places[2][2] = {{std::atoi(argv[2]), std::atoi(argv[3])},
                              {std::atoi(argv[4]), std::atoi(argv[5])}};
    const int clicks = std::atoi(argv[6]);
    // On the screen once: the window may go away meanwhile (a test kills its program).
    int onScreen[2][2] = {};
    for (int p = 0; p < 2; ++p) {
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), places[p][0],
                              places[p][1], &onScreen[p][0], &onScreen[p][1], &child);
    }
    for (int i = 0; i < clicks; ++i) {
        XTestFakeMotionEvent(display, -1, onScreen[i % 2][0], onScreen[i % 2][1], CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    XCloseDisplay(display);
    return 0;
}
