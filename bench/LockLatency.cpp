// `--send lock` to a tally that lets the mouse through, as a player's next click sees it: the
// pointer rests on the own-hit button over a window below, and the window the server would give
// a click there (the deepest under the pointer, the input shapes counted) is asked until it is
// no longer the tally or its frame. Timed from the send's start and from its return; the
// unlock is timed the same way, until the tally takes the point again.
//   usage: lock-latency TALLY_ID BRINECOUNT WORKING_FOLDER RUNS
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kOwnHitX = 77, kOwnHitY = 42;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The deepest window under the pointer.
Window UnderPointer(Display* display) {
    Window at = DefaultRootWindow(display);
    for (;;) {
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned int mask = 0;
        if (!XQueryPointer(display, at, &root, &child, &rootX, &rootY, &x, &y, &mask) ||
            child == None) {
            return at;
        }
        at = child;
    }
}

// The tally's window and every window between it and the root (its frame).
std::vector<Window> TallyChain(Display* display, Window tally) {
    std::vector<Window> chain{tally};
    for (Window at = tally;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, at, &root, &parent, &children, &count)) {
            break;
        }
        XFree(children);
        if (parent == root || parent == None) {
            break;
        }
        chain.push_back(parent);
        at = parent;
    }
    return chain;
}

bool OnTally(Display* display, const std::vector<Window>& chain) {
    const Window under = UnderPointer(display);
    return std::find(chain.begin(), chain.end(), under) != chain.end();
}

// Runs `brinecount --send ACTION` in the working folder and waits for it.
bool Send(const std::string& program, const char* action) {
    const char* argv[] = {program.c_str(), "--send", action, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) !=
        0) {
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Timing {
    std::vector<double> fromStart, fromReturn;
    int missed = 0;
};

// Sends the action and waits (3 s at most) until the point is on the tally or off it.
void Measure(Display* display, const std::vector<Window>& chain, const std::string& program,
             const char* action, bool onTally, Timing& timing) {
    const Clock::time_point start = Clock::now();
    if (!Send(program, action)) {
        ++timing.missed;
        return;
    }
    const Clock::time_point returned = Clock::now();
    while (OnTally(display, chain) != onTally) {
        if (Clock::now() - start > std::chrono::seconds(3)) {
            ++timing.missed;
            return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const Clock::time_point done = Clock::now();
    timing.fromStart.push_back(Ms(done - start));
    timing.fromReturn.push_back(Ms(done - std::max(returned, start)));
}

void Report(const char* what, Timing timing) {
    if (timing.fromStart.empty()) {
        std::printf("%s: never took effect\n", what);
        return;
    }
    const auto at = [](std::vector<double> ms, double q) {
        std::sort(ms.begin(), ms.end());
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))];
    };
    std::printf(
        "%s: from the send's start median %.1f ms, p99 %.1f ms; from its return median %.1f ms, "
        "p99 %.1f ms; %d missed\n",
        what, at(timing.fromStart, 0.5), at(timing.fromStart, 0.99), at(timing.fromReturn, 0.5),
        at(timing.fromReturn, 0.99), timing.missed);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: lock-latency TALLY_ID BRINECOUNT WORKING_FOLDER RUNS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || chdir(argv[3]) != 0) {
        return 1;
    }
    const Window tally = std::strtoul(argv[1], nullptr, 0);
    const std::string program = argv[2];
    const int runs = std::atoi(argv[4]);
    const std::vector<Window> chain = TallyChain(display, tally);
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, tally, DefaultRootWindow(display), kOwnHitX, kOwnHitY, &rootX,
                          &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
    if (!OnTally(display, chain)) {
        std::printf("the pointer is not on the tally to begin with\n");
        return 1;
    }
    Timing lock, unlock;
    for (int i = 0; i < runs; ++i) {
        Measure(display, chain, program, "lock", false, lock);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Measure(display, chain, program, "unlock", true, unlock);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Report("lock  ", lock);
    Report("unlock", unlock);
    return lock.missed + unlock.missed == 0 ? 0 : 1;
}
