// Starts a program and reports when its window titled TITLE first shows painted pixels (not all
// of one colour), in milliseconds from the start, and then its peak memory (VmHWM) after a
// settling second.   usage: first-frame TITLE PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Searches depth first: each child's own title is compared before its subtree is entered, and the
// parent's title is not compared. The title must match exactly; 0 means no match.
Window FindByTitle(Display* display, Window parent, const char* title) {
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0) {
                found = children[i];
            }
            XFree(name);
        }
        if (!found) {
            found = FindByTitle(display, children[i], title);
        }
    }
    // Xlib allocates the child list, so it is freed here once the recursion no longer needs it.
    if (children) {
        XFree(children);
    }
    return found;
}

bool Painted(Display* display, Window window) {
    XWindowAttributes attributes;
    // XGetImage on a window that is not viewable is a BadMatch error, so the map state is tested
    // first.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        return false;
    }
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) {
        return false;
    }
    const unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    // Every second pixel of every second row is enough: a 200 by 100 window costs at most 5,000
    // comparisons, and the first differing pixel ends both loops.
    for (int y = 0; y < attributes.height && !varied; y += 2) {
        for (int x = 0; x < attributes.width && !varied; x += 2) {
            varied = XGetPixel(image, x, y) != first;
        }
    }
    XDestroyImage(image);
    return varied;
}

long PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // The number follows the six characters of "VmHWM:"; stol skips the padding and stops
            // before the unit.
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first-frame TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    // Taken before the fork, so the time includes creating the process and loading the program.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        // Reached only if execvp fails; _exit keeps the child from running on into the parent's
        // polling loop.
        _exit(127);
    }
    double ms = -1;
    // With 500 microseconds of sleep after each failed try, giving up takes at least 10 s.
    for (int i = 0; i < 20000; ++i) {
        const Window window = FindByTitle(display, DefaultRootWindow(display), argv[1]);
        if (window && Painted(display, window)) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Read while the child still runs, because an exited process no longer reports its memory. The
    // exec kept the pid, so this is the program's own peak.
    const long peak = PeakKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %ld\n", ms, peak);
    // Without a painted frame ms is still -1, which is printed and turned into exit status 1.
    return ms < 0 ? 1 : 0;
}
