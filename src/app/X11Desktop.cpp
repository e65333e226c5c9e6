#include "app/X11Desktop.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "app/X11Window.h"

namespace brine {

namespace {

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property's items of 32 bits (windows, atoms, cardinals); none when it is not set.
std::vector<std::uint32_t> Items(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property, xcb_atom_t type) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr),
        &std::free);
    if (reply == nullptr || reply->format != 32) {
        return {};
    }
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(items,
                                      items + xcb_get_property_value_length(reply.get()) / 4);
}

// WM_CLASS is "instance\0class\0": the class names the program, the instance may vary.
WindowKind KindOf(xcb_connection_t* connection, xcb_window_t window) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
            nullptr),
        &std::free);
    if (reply == nullptr || reply->format != 8) {
        return {};
    }
    const std::string text(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    const std::string instance = text.substr(0, text.find('\0'));
    const std::size_t after = text.find('\0');
    std::string kind = after == std::string::npos ? std::string() : text.substr(after + 1);
    kind = kind.substr(0, kind.find('\0'));
    return kind.empty() ? instance : kind;
}

}  // namespace

X11Desktop::~X11Desktop() {
    Unwatch();
}

bool X11Desktop::CanFollow(std::string& why) const {
    xcb_connection_t* connection = Connection();
    if (connection != nullptr) {
        const xcb_atom_t active = Atom(connection, "_NET_ACTIVE_WINDOW");
        for (const std::uint32_t atom : Items(connection, Root(connection),
                                              Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM)) {
            if (atom == active) {
                return true;
            }
        }
    }
    why = "the window manager does not tell which window is active.";
    return false;
}

void X11Desktop::Watch(std::function<void(DesktopChange)> changed) {
    changed_ = std::move(changed);
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return;
    }
    // The server tells the root window's property changes to each client that asks; what Qt
    // asked for stays asked.
    const xcb_window_t root = Root(connection);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root),
                                        nullptr),
        &std::free);
    const std::uint32_t mask =
        (attributes != nullptr ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    if (!filtering_) {
        qGuiApp->installNativeEventFilter(this);
        filtering_ = true;
    }
}

void X11Desktop::Unwatch() {
    changed_ = nullptr;
    if (filtering_ && qGuiApp != nullptr) {
        qGuiApp->removeNativeEventFilter(this);
    }
    filtering_ = false;
}

ActiveWindow X11Desktop::Active() const {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return {};
    }
    const std::vector<std::uint32_t> active = Items(
        connection, Root(connection), Atom(connection, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (active.empty() || active[0] == XCB_WINDOW_NONE) {
        return {};
    }
    const xcb_window_t window = active[0];
    const std::vector<std::uint32_t> pid =
        Items(connection, window, Atom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
    const bool own = QWidget::find(static_cast<WId>(window)) != nullptr ||
                     (!pid.empty() && pid[0] == static_cast<std::uint32_t>(::getpid()));
    return {KindOf(connection, window), own};
}

bool X11Desktop::AnyOpen(const WindowKind& kind) const {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return false;
    }
    for (const std::uint32_t window : Items(
             connection, Root(connection), Atom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        if (KindOf(connection, window) == kind) {
            return true;
        }
    }
    return false;
}

void X11Desktop::ShowTally(bool shown) {
    tally_.setVisible(shown);
    if (shown) {
        X11Window::NeverTakeFocus(tally_);
    }
    X11Window::Flush();
}

bool X11Desktop::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!changed_ || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    xcb_connection_t* connection = Connection();
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (connection == nullptr || notify->window != Root(connection)) {
        return false;
    }
    static const xcb_atom_t active = Atom(connection, "_NET_ACTIVE_WINDOW");
    static const xcb_atom_t clients = Atom(connection, "_NET_CLIENT_LIST");
    if (notify->atom == active || notify->atom == clients) {
        const std::function<void(DesktopChange)> changed = changed_;
        changed(notify->atom == active ? DesktopChange::Active : DesktopChange::Windows);
    }
    return false;
}

}  // namespace brine
