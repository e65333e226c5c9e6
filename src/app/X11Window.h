// The few things the window asks of an X server directly; each does nothing off X11.
#pragma once

#include <xcb/xcb.h>

class QWidget;

namespace brine {

class X11Window {
  public:
    // Leaves the keyboard where it is when the window is clicked. Without WM_TAKE_FOCUS among
    // its protocols, and with the input hint off, a window manager neither gives the window
    // the focus nor takes it from the window that has it.
    static void NeverTakeFocus(QWidget& window);

    // Sends what is queued for the server now rather than when the event loop next waits.
    static void Flush();

    // The application's connection to the X server; none off X11.
    static xcb_connection_t* Connection();
    // The atom of a name, made when the server has none yet.
    static xcb_atom_t Atom(xcb_connection_t* connection, const char* name);
};

}  // namespace brine
