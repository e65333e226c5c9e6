/*
 * Tells which program's window is in front, whether a window of a given program is open, and when
 * the foreground changes. Watch keeps a callback and sets one system hook; the hook's plain
 * function finds its way back through a file-wide pointer, so events go to the object that called
 * Watch last. Both queries name a window by its program through the same helper, so their results
 * can be compared.
 */
#include "win/WindowsDesktop.h"

#include <cwctype>

#include "text/WideText.h"

namespace brine {

namespace {

// The one desktop watched: a win-event hook calls a plain function.
WindowsDesktop* watching = nullptr;

// The file name of the program that owns a window, in lower case, as UTF-8; empty when the
// system does not say.
WindowKind KindOf(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == 0) {
        return {};
    }
    HANDLE handle = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (handle == nullptr) {
        return {};
    }
    wchar_t path[MAX_PATH * 4];
    // Goes in as the buffer's size in characters and comes back as the path's length without the
    // closing null.
    DWORD length = MAX_PATH * 4;
    const BOOL named = ::QueryFullProcessImageNameW(handle, 0, path, &length);
    ::CloseHandle(handle);
    if (!named) {
        return {};
    }
    std::wstring name(path, length);
    // Only the last part of the path is kept: C:\Games\Sea.EXE ends as sea.exe.
    const std::size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos) {
        name.erase(0, slash + 1);
    }
    for (wchar_t& c : name) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    return Utf8(name);
}

bool OwnWindow(HWND window) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == ::GetCurrentProcessId();
}

struct Search {
    const WindowKind* kind;
    bool found;
};

BOOL CALLBACK Visit(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    // The cheap tests come first, since KindOf opens a process for each window it is asked about.
    if (::IsWindowVisible(window) && !OwnWindow(window) && KindOf(window) == *search->kind) {
        search->found = true;
        // FALSE ends the enumeration: one match is enough.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

WindowsDesktop::~WindowsDesktop() {
    Unwatch();
}

bool WindowsDesktop::CanFollow(std::string&) const {
    return true;
}

void WindowsDesktop::Watch(std::function<void(DesktopChange)> changed) {
    changed_ = std::move(changed);
    watching = this;
    // A second Watch replaces the callback and keeps the hook. Events arrive through the message
    // loop of the thread that set it.
    if (hook_ == nullptr) {
        hook_ = ::SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                                  &WindowsDesktop::Notified, 0, 0, WINEVENT_OUTOFCONTEXT);
    }
}

void WindowsDesktop::Unwatch() {
    if (hook_ != nullptr) {
        ::UnhookWinEvent(hook_);
        hook_ = nullptr;
    }
    changed_ = nullptr;
    if (watching == this) {
        watching = nullptr;
    }
}

// The desktop's own background and shell name no program the player switched to.
ActiveWindow WindowsDesktop::Active() const {
    HWND window = ::GetForegroundWindow();
    if (window == nullptr || window == ::GetShellWindow() || window == ::GetDesktopWindow()) {
        return {};
    }
    return {KindOf(window), OwnWindow(window)};
}

bool WindowsDesktop::AnyOpen(const WindowKind& kind) const {
    Search search{&kind, false};
    ::EnumWindows(&Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void WindowsDesktop::ShowTally(bool shown) {
    if (tally_ != nullptr) {
        ::ShowWindow(tally_, shown ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}

void CALLBACK WindowsDesktop::Notified(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
    if (watching != nullptr && watching->changed_) {
        // A copy is called, so a callback that calls Unwatch or Watch does not destroy the
        // function it is running in.
        const std::function<void(DesktopChange)> changed = watching->changed_;
        changed(DesktopChange::Active);
    }
}

}  // namespace brine
