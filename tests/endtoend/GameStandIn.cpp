// A window that stands in for the game (or another program): it takes the keyboard like any
// window and appends the text typed into it to a file (Return as a line feed), and a line for
// each mouse press on it to the file's name with ".clicks" added. Its title and WM_CLASS class
// are "Game" unless given.
//   usage: game-stand-in LOG_FILE [NAME]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: game-stand-in LOG_FILE [NAME]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    std::FILE* log = std::fopen(argv[1], "a");
    if (log == nullptr) {
        return 1;
    }
    // Beside a log that is no file of a folder (/dev/null), presses are not logged.
    std::FILE* clicks = std::fopen((std::string(argv[1]) + ".clicks").c_str(), "a");
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 300, 200, 320, 160, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    char* name = argc == 3 ? argv[2] : const_cast<char*>("Game");
    XStoreName(display, window, name);
    XClassHint kind{name, name};
    XSetClassHint(display, window, &kind);
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display, window, &hints);
    XSelectInput(display, window, KeyPressMask | ButtonPressMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ButtonPress) {
            if (clicks == nullptr) {
                continue;
            }
            std::fprintf(clicks, "press %d at %d,%d\n", event.xbutton.button, event.xbutton.x_root,
                         event.xbutton.y_root);
            std::fflush(clicks);
            continue;
        }
        if (event.type != KeyPress) {
            continue;
        }
        char text[8];
        KeySym keysym = 0;
        const int length = XLookupString(&event.xkey, text, sizeof text, &keysym, nullptr);
        if (keysym == XK_Return) {
            std::fputc('\n', log);
        } else if (length > 0) {
            std::fwrite(text, 1, static_cast<std::size_t>(length), log);
        }
        std::fflush(log);
    }
}
