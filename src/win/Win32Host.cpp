/*
 * Carries out the shell's requests on the Win32 window: boxes, notes, dialogs, timers, the tray
 * icon, raising and closing. Attach has to come first, since the look and the timers work through
 * the pointers it stores. A timer makes a round trip: StartTimer files the callback under an id
 * and sets a window timer, and TimerDue, given that id when it fires, finds the callback and runs
 * it. Look and place are handed on to Win32Look.
 */
#include "win/Win32Host.h"

#include <shellapi.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <utility>

#include "shell/BoxTitles.h"
#include "text/WideText.h"
#include "win/PassingNote.h"
#include "win/PlayerDialogs.h"
#include "win/Win32Look.h"

namespace brine {

namespace {

// A ShellTimer of value 2 becomes window timer 12; StartTimer and StopTimer must add the same
// base.
constexpr UINT_PTR kShellTimerBase = 10;  // + the ShellTimer (1 is the hotkeys')

}  // namespace

void Win32Host::Attach(HWND window, Win32Look& look) {
    window_ = window;
    look_ = &look;
    tasks_.Attach(window);
    // LR_SHARED leaves the icon with the system, so nothing here may destroy it.
    tray_.Attach(window,
                 static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                                 IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                                 ::GetSystemMetrics(SM_CYSMICON), LR_SHARED)));
}

// Above the other windows, and out of a minimised state, without becoming the active window.
void Win32Host::RaiseTally() {
    if (::IsIconic(window_)) {
        ::ShowWindow(window_, SW_SHOWNOACTIVATE);
    }
    // With these flags the zero position and size in the call are ignored.
    constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW;
    ::SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, kInPlace);
}

bool Win32Host::TimerDue(UINT_PTR id) {
    const auto timer = timers_.find(id);
    // An id that was never started here is left for the caller to try elsewhere.
    if (timer == timers_.end()) {
        return false;
    }
    // A one-shot timer is killed before its callback runs; killed afterwards, a timer the callback
    // had just started under the same id would die with it.
    if (!timer->second.repeat) {
        ::KillTimer(window_, id);
    }
    // The copy keeps the running function alive when the callback calls StartTimer, which
    // overwrites the one in the map.
    const std::function<void()> due = timer->second.due;  // it may set the timer anew
    due();
    return true;
}

// Modal to the window: the call returns once the box is closed, though the box's own message loop
// keeps delivering the window's messages meanwhile.
void Win32Host::ShowErrorBox(const std::string& text) {
    ::MessageBoxW(window_, WideMessage(text).c_str(), WideMessage(kBoxTitle).c_str(),
                  MB_OK | MB_ICONERROR);
}

// Not modal: the box has a thread of its own, so the tally (and a start that has a note to
// give) goes on while it is open.
void Win32Host::ShowNote(const std::string& text) {
    // The text is widened first and moved into the thread, which uses nothing of the host and so
    // may outlive it. The box has no owner, so the window stays enabled.
    std::thread([wide = WideMessage(text)] {
        ::MessageBoxW(nullptr, wide.c_str(), WideMessage(kBoxTitle).c_str(),
                      MB_OK | MB_ICONWARNING | MB_TOPMOST);
    }).detach();
}

void Win32Host::ShowPassingNote(const std::string& text, NoteSize size,
                                std::chrono::milliseconds shown) {
    RECT frame{};
    ::GetWindowRect(window_, &frame);
    // Work areas, not whole monitors, are passed, so the taskbar's space does not count as room
    // for the note.
    const ScreenPoint at =
        NotePlace({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
                  size.width, size.height, Win32Look::Screens(true));
    ShowPassingNoteAt(WideMessage(text), POINT{at.x, at.y}, SIZE{size.width, size.height}, shown);
}

void Win32Host::StartTimer(ShellTimer timer, std::chrono::milliseconds interval, bool repeat,
                           std::function<void()> due) {
    const UINT_PTR id = kShellTimerBase + static_cast<UINT_PTR>(timer);
    // Starting a timer that already runs replaces both its callback and its interval. An interval
    // of 0 is raised to USER_TIMER_MINIMUM, 10 ms.
    timers_[id] = Timer{repeat, std::move(due)};
    ::SetTimer(window_, id, std::max<UINT>(USER_TIMER_MINIMUM, static_cast<UINT>(interval.count())),
               nullptr);
}

void Win32Host::StopTimer(ShellTimer timer) {
    ::KillTimer(window_, kShellTimerBase + static_cast<UINT_PTR>(timer));
}

void Win32Host::ApplyLook(const WindowLook& look) {
    look_->Apply(look);
}

std::optional<ScreenPoint> Win32Host::Place() const {
    return look_->Place();
}

std::vector<ScreenRect> Win32Host::Screens() const {
    return Win32Look::Screens();
}

void Win32Host::ShowCopyText(std::string_view title, const std::string& prompt,
                             const std::string& text) {
    ShowTextToCopy(window_, WideMessage(title), WideMessage(prompt), WideMessage(text));
}

// No QR encoder is built for Windows: the address is shown to copy or type.
std::optional<std::string> Win32Host::ShowPairing(const PixelPicture&, const std::string& prompt,
                                                  const std::string& address,
                                                  const std::vector<std::string>&,
                                                  const std::string&) {
    ShowTextToCopy(window_, WideMessage(kRemoteTitle), WideMessage(prompt), WideMessage(address));
    return std::nullopt;
}

std::optional<PhoneChoice> Win32Host::AskPhones(const std::vector<PhoneRow>& rows) {
    // The namespace is spelled out because the plain name would find this member function instead;
    // the two calls below do the same.
    return brine::AskPhones(window_, rows);
}

std::optional<std::u16string> Win32Host::AskTemplate(const std::u16string& prompt,
                                                     const std::u16string& current) {
    return brine::AskTemplate(window_, prompt, current);
}

std::optional<HotkeyTexts> Win32Host::AskHotkeys(const HotkeyTexts& current,
                                                 const HotkeyRefusal& refusal) {
    return brine::AskHotkeys(window_, current, refusal);
}

void Win32Host::OpenPath(const std::string& path) {
    ::ShellExecuteW(window_, L"open", WidePath(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void Win32Host::ShowAbout(const std::string& text) {
    ::MessageBoxW(window_, WideMessage(text).c_str(), WideMessage(kAboutTitle).c_str(),
                  MB_OK | MB_ICONINFORMATION);
}

// Posted, not sent: the caller finishes its work before the window handles the close.
void Win32Host::Quit() {
    ::PostMessageW(window_, WM_CLOSE, 0, 0);
}

}  // namespace brine
