#include "win/WindowsDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace brine {
namespace {

// Another program's window: a copy of the stand-in named as that program.
struct OtherProgram {
    PROCESS_INFORMATION process{};
    HWND window = nullptr;

    // On failure `window` stays null, which the test must check before using it.
    explicit OtherProgram(const std::wstring& name) {
        wchar_t self[MAX_PATH];
        const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring folder(self, length);
        // Keeps the trailing backslash, so a file name can be added directly.
        folder.erase(folder.find_last_of(L'\\') + 1);
        wchar_t temp[MAX_PATH];
        ::GetTempPathW(MAX_PATH, temp);
        // The file name is what tells programs apart: "game" becomes game.exe, the name the test
        // later expects from Active.
        const std::wstring copy = std::wstring(temp) + name + L".exe";
        ::CopyFileW((folder + L"stand-in.exe").c_str(), copy.c_str(), FALSE);
        std::wstring line = L"\"" + copy + L"\" \"Win " + name + L"\"";
        STARTUPINFOW start{};
        start.cb = sizeof start;
        if (!::CreateProcessW(copy.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &start, &process)) {
            return;
        }
        // The window appears some time after the process starts; this waits up to 100 × 50 ms,
        // about 5 s.
        for (int k = 0; k < 100 && window == nullptr; ++k) {
            ::Sleep(50);
            window = ::FindWindowW(L"StandIn", (L"Win " + name).c_str());
        }
    }
    ~OtherProgram() {
        if (process.hProcess != nullptr) {
            ::TerminateProcess(process.hProcess, 0);
            ::WaitForSingleObject(process.hProcess, 5000);
            ::CloseHandle(process.hProcess);
            ::CloseHandle(process.hThread);
        }
    }
};

// Lets the thread's messages (and the win-event hook's calls) through for a while.
void Pump(int milliseconds) {
    const DWORD until = ::GetTickCount() + static_cast<DWORD>(milliseconds);
    while (::GetTickCount() < until) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::DispatchMessageW(&message);
        }
        ::Sleep(10);
    }
}

// Windows may refuse a request for the foreground, so it is repeated up to 50 times with 50 ms of
// messages between, about 2.5 s in all.
bool BecomesForeground(HWND window) {
    for (int k = 0; k < 50; ++k) {
        ::SetForegroundWindow(window);
        Pump(50);
        if (::GetForegroundWindow() == window) {
            return true;
        }
    }
    return false;
}

TEST(WindowsDesktop, TellsTheActiveProgramItsWindowsAndShowsTheTallyWithoutActivatingIt) {
    OtherProgram game(L"game");
    ASSERT_NE(game.window, nullptr);
    HWND tally =
        ::CreateWindowExW(WS_EX_NOACTIVATE, L"STATIC", L"tally", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                          0, 0, 200, 90, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(tally, nullptr);
    WindowsDesktop desktop;
    desktop.Attach(tally);
    std::string why;
    EXPECT_TRUE(desktop.CanFollow(why));

    // The checks below rely on the game being in front, so the test ends here if it cannot be.
    ASSERT_TRUE(BecomesForeground(game.window));
    EXPECT_EQ(desktop.Active(), (ActiveWindow{"game.exe", false}));
    EXPECT_TRUE(desktop.AnyOpen("game.exe"));
    EXPECT_FALSE(desktop.AnyOpen("browser.exe"));

    desktop.ShowTally(false);
    EXPECT_FALSE(::IsWindowVisible(tally));
    desktop.ShowTally(true);
    // Gives a wrongly activated tally time to come to the front before the foreground window is
    // compared.
    Pump(100);
    EXPECT_TRUE(::IsWindowVisible(tally));
    EXPECT_EQ(::GetForegroundWindow(), game.window);

    // The system's notice of a new foreground window reaches the watcher, until it stops.
    int told = 0;
    desktop.Watch([&told](DesktopChange) { ++told; });
    ::NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, game.window, OBJID_WINDOW, CHILDID_SELF);
    Pump(300);
    // Not an exact count: real changes of the foreground window may be told as well.
    EXPECT_GE(told, 1);
    desktop.Unwatch();
    const int before = told;
    ::NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, game.window, OBJID_WINDOW, CHILDID_SELF);
    Pump(300);
    // The same notice is sent again after Unwatch, and the count must stand still.
    EXPECT_EQ(told, before);

    ::DestroyWindow(tally);
}

}  // namespace
}  // namespace brine
