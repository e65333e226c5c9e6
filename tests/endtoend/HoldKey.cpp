// Another program that holds a key: grabs it on the root window and keeps it until killed.
//   usage: hold-key KEYSYM_NAME MODIFIER_MASK   (e.g. "1" 12 for Ctrl+Alt+1)
#include <X11/Xlib.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hold-key KEYSYM_NAME MODIFIER_MASK\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(argv[1]));
    const auto modifiers = static_cast<unsigned>(std::atoi(argv[2]));
    XGrabKey(display, code, modifiers, DefaultRootWindow(display), False, GrabModeAsync,
             GrabModeAsync);
    XSync(display, False);
    std::printf("held\n");
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}
