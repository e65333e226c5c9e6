#include "win/NotifyIcon.h"

#include <shellapi.h>

#include <cwchar>

#include "shell/BoxTitles.h"
#include "text/WideText.h"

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
    std::wcsncpy(data.szTip, WideMessage(kBoxTitle).c_str(),
                 sizeof data.szTip / sizeof data.szTip[0] - 1);
    return ::Shell_NotifyIconW(what, &data) != FALSE;
}

// An icon the taskbar did not take is tried again at the next show, or when a taskbar starts;
// one it may hold all the same (a call that timed out) is taken away all the same.
void NotifyIcon::Show(bool shown) {
    if (window_ == nullptr) {
        return;
    }
    if (shown) {
        if (!added_) {
            added_ = Notify(NIM_ADD) || Notify(NIM_MODIFY);
        }
    } else if (wanted_ || added_) {
        Notify(NIM_DELETE);
        added_ = false;
    }
    wanted_ = shown;
}

bool NotifyIcon::IsItsMessage(WPARAM w) const {
    return wanted_ && w == kIconId;
}

bool NotifyIcon::TaskbarRestarted(UINT message) {
    if (message != taskbarCreated_ || taskbarCreated_ == 0) {
        return false;
    }
    if (wanted_) {
        added_ = Notify(NIM_ADD) || Notify(NIM_MODIFY);
    }
    return true;
}

}  // namespace brine
