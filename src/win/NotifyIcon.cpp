#include "win/NotifyIcon.h"

#include <shellapi.h>

#include <cwchar>

namespace brine {

namespace {

constexpr UINT kIconId = 1;

}  // namespace

NotifyIcon::NotifyIcon() : taskbarCreated_(::RegisterWindowMessageW(L"TaskbarCreated")) {}

NotifyIcon::~NotifyIcon() {
    Show(false);
}

bool NotifyIcon::Available() {
    return ::FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr;
}

bool NotifyIcon::Notify(DWORD what) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_;
    data.uID = kIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kMessage;
    data.hIcon = icon_;
    std::wcsncpy(data.szTip, L"Brinecount", sizeof data.szTip / sizeof data.szTip[0] - 1);
    return ::Shell_NotifyIconW(what, &data) != FALSE;
}

// An icon the taskbar refused is tried again at the next show, or when a taskbar starts.
void NotifyIcon::Show(bool shown) {
    wanted_ = shown;
    if (shown == shown_ || window_ == nullptr) {
        return;
    }
    if (shown) {
        shown_ = Notify(NIM_ADD);
    } else {
        Notify(NIM_DELETE);
        shown_ = false;
    }
}

bool NotifyIcon::TaskbarRestarted(UINT message) {
    if (message != taskbarCreated_ || taskbarCreated_ == 0) {
        return false;
    }
    if (wanted_) {
        shown_ = Notify(NIM_ADD);
    }
    return true;
}

}  // namespace brine
