// Brinecount for Windows: the window over the core, in the current folder or in --folder DIR.
#include <windows.h>

#include <shellapi.h>

#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "io/Warn.h"
#include "io/WideText.h"
#include "io/WorkDir.h"
#include "shell/CommandExchange.h"
#include "shell/HistoryFiles.h"
#include "shell/Launch.h"
#include "win/PictureDecoder.h"
#include "win/PipeRoute.h"
#include "win/Win32Form.h"

namespace {

// What a script that ran the program reads: on its console, when it was started from one.
void AttachParentConsole() {
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* console = nullptr;
        ::_wfreopen_s(&console, L"CONOUT$", L"w", stderr);
        ::_wfreopen_s(&console, L"CONOUT$", L"w", stdout);
    }
}

void Show(const std::string& text, UINT icon) {
    ::MessageBoxW(nullptr, brine::WidePath(text).c_str(), L"Brinecount", MB_OK | icon);
}

// Why the program ends or cannot do all it should: on standard error, where a script sees it,
// and in a box, where a player started it from a shortcut.
int Stop(const std::string& problem, int code) {
    brine::Warn(problem);
    Show(problem, MB_ICONERROR);
    return code;
}

// The face is enlarged by whole factors for the display's scale (shell/WindowPlace); Windows
// must not stretch it once more by a fraction, blurred. Per monitor where the system knows how
// (Windows 10 1703 on), else for the whole system.
void TakeDisplayScaleOver() {
    using SetContextCall = BOOL(WINAPI*)(HANDLE);
    const auto setContext = reinterpret_cast<SetContextCall>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    const HANDLE perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4));
    if (setContext == nullptr || !setContext(perMonitorV2)) {
        ::SetProcessDPIAware();
    }
}

std::vector<std::string> Arguments() {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(brine::Utf8(wide[i]));
    }
    ::LocalFree(wide);
    return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    TakeDisplayScaleOver();
    const std::vector<std::string> arguments = Arguments();
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const auto begun = brine::BeginLaunch(views);
    if (const auto* end = std::get_if<brine::LaunchEnd>(&begun)) {
        if (end->problem) {
            AttachParentConsole();
            return Stop(end->text, end->code);
        }
        Show(end->text, MB_ICONINFORMATION);  // no console for the program's own output
        return end->code;
    }
    const brine::CommandLine& line = std::get<brine::CommandLine>(begun);
    if (line.mode == brine::CommandLine::Mode::History) {
        AttachParentConsole();
        brine::Win32FileStore store;
        brine::NativePlayerPlaces places;
        const int code = brine::PrintHistory(line.historyFormat, store, places, std::cout);
        std::cout.flush();
        return code;
    }
    if (!line.folder.empty() && !::SetCurrentDirectoryW(brine::WidePath(line.folder).c_str())) {
        AttachParentConsole();
        return Stop(
            "cannot work in " + line.folder + " (" + brine::SystemMessage(::GetLastError()) + ")",
            2);
    }

    if (line.mode == brine::CommandLine::Mode::Send) {
        AttachParentConsole();
        brine::PipeClient client(brine::CurrentWorkDir());
        std::string message;
        const int code = brine::SendAction(line.action, client, message);
        if (code != 0) {
            brine::Warn(message);
        }
        return code;
    }

    // One window per working folder, so two windows never write the same KeelData.txt: a
    // mutex named after the user and the folder, held while the window lives.
    const std::string workDir = brine::CurrentWorkDir();
    const std::wstring routeName = brine::PipeRoute::NameFor(workDir);
    const std::wstring guardName = L"Local\\" + routeName.substr(routeName.find_last_of(L'\\') + 1);
    const HANDLE guard = ::CreateMutexW(nullptr, TRUE, guardName.c_str());
    if (guard != nullptr && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        brine::Warn(brine::AlreadyRunsText(workDir));
        Show(brine::AlreadyRunsText(workDir), MB_ICONINFORMATION);
        return 1;
    }
    brine::PipeRoute route(routeName);
    std::string routeError;
    if (!route.Open(routeError)) {
        brine::Warn("--send cannot reach this window: " + routeError);
        Show("--send cannot reach this window: " + routeError, MB_ICONWARNING);
    }
    brine::PictureDecoder pictures;
    brine::Win32Form form;
    if (!form.Create(instance)) {
        return Stop("cannot open the window (" + brine::SystemMessage(::GetLastError()) + ")", 1);
    }
    form.FormShow();
    // The command route reaches the window as its buttons do.
    route.Start(form.Window());
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
