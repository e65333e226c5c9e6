/*
 * Settles Qt's platform from the environment and tests whether it can work. A platform already set
 * wins, then DISPLAY, then WAYLAND_DISPLAY. Prepare has to run before the QApplication is
 * constructed, which reads QT_QPA_PLATFORM.
 */
#include "app/DisplayChoice.h"

#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <cstdlib>

namespace brine {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool CanOpenX() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error must be asked for, and the
    // object is released in both cases.
    const bool open = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return open;
}

bool WaylandSupportInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty();
}

}  // namespace

bool DisplayChoice::Prepare(std::string& error) {
    std::string platform = Environment("QT_QPA_PLATFORM");
    if (platform.empty()) {
        if (!Environment("DISPLAY").empty()) {
            // Under XWayland both display variables are usually set and Qt might pick Wayland by
            // itself, so the choice of X is written to the environment.
            platform = "xcb";
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        } else if (!Environment("WAYLAND_DISPLAY").empty()) {
            platform = "wayland";
        } else {
            error =
                "no display: start Brinecount in a desktop session (neither DISPLAY nor "
                "WAYLAND_DISPLAY is set)";
            return false;
        }
    }
    // Only the start is compared, as the value may carry more, such as "wayland-egl". Other
    // platforms, such as "offscreen", pass without a test.
    if (platform.starts_with("xcb") && !CanOpenX()) {
        error = "cannot open the X display '" + Environment("DISPLAY") + "'";
        return false;
    }
    if (platform.starts_with("wayland") && !WaylandSupportInstalled()) {
        error =
            "this Wayland session offers no X display (XWayland) and Qt's Wayland support "
            "(qt6-wayland) is not installed";
        return false;
    }
    return true;
}

}  // namespace brine
