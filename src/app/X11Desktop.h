// The desktop as an X11 window manager tells it: the active window from the root window's
// _NET_ACTIVE_WINDOW, the open ones from its _NET_CLIENT_LIST, each changed property announced
// by the server (no polling); a window's kind is its WM_CLASS class.
#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <functional>
#include <optional>
#include <string>

#include "shell/DesktopWatch.h"

class QWidget;

namespace brine {

class X11Desktop : public DesktopWatch, private QAbstractNativeEventFilter {
  public:
    explicit X11Desktop(QWidget& tally) : tally_(tally) {}
    ~X11Desktop() override;

    bool CanFollow(std::string& why) const override;
    void Watch(std::function<void(DesktopChange)> changed) override;
    void Unwatch() override;
    ActiveWindow Active() const override;
    bool AnyOpen(const WindowKind& kind) const override;
    void ShowTally(bool shown) override;

  private:
    QWidget& tally_;
    // The names it reads, as atoms.
    struct Atoms {
        xcb_atom_t supported;
        xcb_atom_t active;
        xcb_atom_t clients;
        xcb_atom_t pid;
    };
    mutable std::optional<Atoms> atoms_;
    std::function<void(DesktopChange)> changed_;
    bool filtering_ = false;

    const Atoms& Names(xcb_connection_t* connection) const;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace brine
