/*
 * Sends a few requests straight to the X server over the connection Qt already holds.
 * NeverTakeFocus reads the window's protocol list, drops one atom and writes the rest back. Atom
 * takes its connection from the caller, who must have checked it for null.
 */
#include "app/X11Window.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace brine {

xcb_connection_t* X11Window::Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t X11Window::Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    // A failed request gives XCB_ATOM_NONE, and free accepts the null reply.
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void X11Window::NeverTakeFocus(QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return;
    }
    // winId creates the native window if there is none yet, so the id can be used at once.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t takeFocus = Atom(connection, "WM_TAKE_FOCUS");
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, protocols, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (reply == nullptr) {
        return;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes: 12 bytes hold 3 atoms.
    const int count = xcb_get_property_value_length(reply) / static_cast<int>(sizeof(xcb_atom_t));
    std::vector<xcb_atom_t> kept;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] != takeFocus) {
            kept.push_back(atoms[i]);
        }
    }
    std::free(reply);
    // Replaces the whole list, so the other protocols, such as the one for closing the window,
    // must be in `kept`.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(kept.size()), kept.data());
    xcb_flush(connection);
}

void X11Window::Flush() {
    if (xcb_connection_t* connection = Connection()) {
        xcb_flush(connection);
    }
}

}  // namespace brine
