// The tally's icon in the taskbar's notification area, its clicks sent to the window as
// kMessage (the mouse message in the low word of lParam).
#pragma once

#include <windows.h>

namespace brine {

class NotifyIcon {
  public:
    static constexpr UINT kMessage = WM_APP + 2;

    NotifyIcon();
    ~NotifyIcon();
    NotifyIcon(const NotifyIcon&) = delete;
    NotifyIcon& operator=(const NotifyIcon&) = delete;

    void Attach(HWND window, HICON icon) {
        window_ = window;
        icon_ = icon;
    }
    // Whether a taskbar with a notification area runs now.
    static bool Available();
    void Show(bool shown);
    // Whether a callback message's wParam is this icon's while it is shown: another program
    // may post kMessage with anything in it.
    bool IsItsMessage(WPARAM w) const;
    // A taskbar started anew (Explorer restarted) has lost the icon: a shown one is added back.
    // True when `message` is that notice.
    bool TaskbarRestarted(UINT message);

  private:
    HWND window_ = nullptr;
    HICON icon_ = nullptr;
    bool wanted_ = false;
    bool added_ = false;  // the taskbar said it took it
    UINT taskbarCreated_ = 0;

    bool Notify(DWORD what) const;
};

}  // namespace brine
