/*
 * Answers questions about the desktop by reading window properties over the application's X
 * connection, and reports changes to a callback. The answers are read from the server at each
 * question; what is kept between calls is the atoms. Watch asks for the root window's property
 * changes and puts a filter on Qt's native events. nativeEventFilter then turns a notice into a
 * DesktopChange that says what changed but not to what, so the new state has to be asked for
 * through Active or AnyOpen.
 */
#include "app/X11Desktop.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/X11Window.h"

namespace brine {

namespace {

xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A property's items of 32 bits (windows, atoms, cardinals); none when it is not set.
std::vector<std::uint32_t> Items(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property, xcb_atom_t type) {
    // xcb hands over replies allocated with malloc, hence std::free as the deleter.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr),
        &std::free);
    // A property that is not set comes back with format 0, so this test also covers a missing one.
    if (reply == nullptr || reply->format != 32) {
        return {};
    }
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes make 3 items. The 4096 in the request counts units of 32
    // bits, so longer lists are cut there.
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
    const std::size_t end = text.find('\0');
    const std::string instance = text.substr(0, end);
    // For "game\0Game\0" the first zero is at 4 and the second at 9, so 9 - 4 - 1 = 4 characters
    // are taken from position 5. If the second zero is missing, the count is huge and substr stops
    // at the end of the text.
    const std::string kind = end == std::string::npos
                                 ? std::string()
                                 : text.substr(end + 1, text.find('\0', end + 1) - end - 1);
    // A text without a class part still gives a kind, its instance name.
    return kind.empty() ? instance : kind;
}

}  // namespace

// Made at the first question, so that a tally that never follows asks the server nothing.
const X11Desktop::Atoms& X11Desktop::Names(xcb_connection_t* connection) const {
    if (!atoms_) {
        const auto atom = [connection](const char* name) {
            return X11Window::Atom(connection, name);
        };
        // Each atom costs a wait for the server's reply, so the four are asked for once and then
        // kept for the life of the object.
        atoms_ = Atoms{atom("_NET_SUPPORTED"), atom("_NET_ACTIVE_WINDOW"), atom("_NET_CLIENT_LIST"),
                       atom("_NET_WM_PID")};
    }
    return *atoms_;
}

X11Desktop::~X11Desktop() {
    Unwatch();
}

// Looks for _NET_ACTIVE_WINDOW among the features the window manager lists on the root window.
// `why` is written only when the answer is false, and a missing connection gives the same reason.
bool X11Desktop::CanFollow(std::string& why) const {
    xcb_connection_t* connection = X11Window::Connection();
    if (connection != nullptr) {
        for (const std::uint32_t atom :
             Items(connection, Root(connection), Names(connection).supported, XCB_ATOM_ATOM)) {
            if (atom == Names(connection).active) {
                return true;
            }
        }
    }
    why = "the window manager does not tell which window is active.";
    return false;
}

void X11Desktop::Watch(std::function<void(DesktopChange)> changed) {
    changed_ = std::move(changed);
    xcb_connection_t* connection = X11Window::Connection();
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
    // Setting the event mask replaces this client's former one for the window. Qt shares the
    // connection and so counts as the same client, which is why its bits are read first and kept.
    const std::uint32_t mask =
        (attributes != nullptr ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    // A second Watch replaces the callback but must not install the filter twice.
    if (!filtering_) {
        qGuiApp->installNativeEventFilter(this);
        filtering_ = true;
    }
}

void X11Desktop::Unwatch() {
    changed_ = nullptr;
    // The application object may already be gone when the destructor comes here, and then there is
    // nothing to remove the filter from.
    if (filtering_ && qGuiApp != nullptr) {
        qGuiApp->removeNativeEventFilter(this);
    }
    filtering_ = false;
}

ActiveWindow X11Desktop::Active() const {
    xcb_connection_t* connection = X11Window::Connection();
    if (connection == nullptr) {
        return {};
    }
    const std::vector<std::uint32_t> active =
        Items(connection, Root(connection), Names(connection).active, XCB_ATOM_WINDOW);
    // The window manager may set the property to window 0 when no window is active.
    if (active.empty() || active[0] == XCB_WINDOW_NONE) {
        return {};
    }
    const xcb_window_t window = active[0];
    const std::vector<std::uint32_t> pid =
        Items(connection, window, Names(connection).pid, XCB_ATOM_CARDINAL);
    // QWidget::find knows the windows of this process's widgets by their id. The process id also
    // catches a window of this program that is not a widget's.
    const bool own = QWidget::find(static_cast<WId>(window)) != nullptr ||
                     (!pid.empty() && pid[0] == static_cast<std::uint32_t>(::getpid()));
    return {KindOf(connection, window), own};
}

bool X11Desktop::AnyOpen(const WindowKind& kind) const {
    xcb_connection_t* connection = X11Window::Connection();
    if (connection == nullptr) {
        return false;
    }
    // Asks the server for the class of one window after another, and stops at the first match.
    for (const std::uint32_t window :
         Items(connection, Root(connection), Names(connection).clients, XCB_ATOM_WINDOW)) {
        if (KindOf(connection, window) == kind) {
            return true;
        }
    }
    return false;
}

void X11Desktop::ShowTally(bool shown) {
    tally_.setVisible(shown);
    if (shown) {
        // Done after the window is shown and again at each showing, because it edits the protocols
        // that the window has at that moment.
        X11Window::NeverTakeFocus(tally_);
    }
    X11Window::Flush();
}

bool X11Desktop::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!changed_ || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event that another client sent; without it, 156 and 28 are both a
    // property notice.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    xcb_connection_t* connection = X11Window::Connection();
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    // Property notices for other windows arrive on the same connection and are passed over.
    if (connection == nullptr || notify->window != Root(connection)) {
        return false;
    }
    const Atoms& names = Names(connection);
    if (notify->atom == names.active || notify->atom == names.clients) {
        // Called through a copy, because the callback may call Unwatch or Watch, which would
        // replace changed_ while it runs.
        const std::function<void(DesktopChange)> changed = changed_;
        changed(notify->atom == names.active ? DesktopChange::Active : DesktopChange::Windows);
    }
    // False lets Qt handle the event too, as it may follow the same properties.
    return false;
}

}  // namespace brine
