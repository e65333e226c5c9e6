// What the window benchmarks read of the screen: a part of a window's pixels, to see it change.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace bench {

struct Part {
    int x, y, width, height;  // in client coordinates
};

// The home gauge: the sword-fight board left of the readouts.
inline constexpr Part kHomeGauge{40, 14, 28, 66};

// The part's pixels as bytes; empty when they cannot be read.
inline std::string PixelsOf(Display* display, Window window, const Part& part = kHomeGauge) {
    XImage* image =
        XGetImage(display, window, part.x, part.y, static_cast<unsigned>(part.width),
                  static_cast<unsigned>(part.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    std::string bytes(image->data, static_cast<std::size_t>(image->bytes_per_line) *
                                       static_cast<std::size_t>(image->height));
    XDestroyImage(image);
    return bytes;
}

}  // namespace bench
