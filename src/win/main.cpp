// Brinecount for Windows: the window over the core, in the current folder or in --folder DIR.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/Extended.h"
#include "command/CommandLine.h"
#include "io/WideText.h"
#include "io/WorkDir.h"
#include "win/PictureDecoder.h"
#include "win/PipeRoute.h"
#include "win/Win32Form.h"

namespace {

// A message of --send for the script that ran it: on its console when it has one (standard
// error under Wine), else in a box.
void Complain(const std::string& text) {
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* console = nullptr;
        ::_wfreopen_s(&console, L"CONOUT$", L"w", stderr);
    }
    std::fprintf(stderr, "brinecount: %s\n", text.c_str());
    std::fflush(stderr);
}

// The face is enlarged by whole factors for the display's scale (Win32Form::WholeScaleFor);
// Windows must not stretch it once more by a fraction, blurred. Per monitor where the system
// knows how (Windows 10 1703 on), else for the whole system.
void TakeDisplayScaleOver() {
    using SetContextCall = BOOL(WINAPI*)(HANDLE);
    const auto setContext = reinterpret_cast<SetContextCall>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    const HANDLE perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-4));
    if (setContext == nullptr || !setContext(perMonitorV2)) {
        ::SetProcessDPIAware();
    }
}

void Say(const std::string& text, UINT icon) {
    ::MessageBoxW(nullptr, brine::WidePath(text).c_str(), L"Brinecount", MB_OK | icon);
}

// Why the program ends or cannot do all it should: in a box, and on standard error too, where a
// script that started it sees why even when no box can be shown.
void Warn(const std::string& text, UINT icon) {
    std::fprintf(stderr, "brinecount: %s\n", text.c_str());
    std::fflush(stderr);
    Say(text, icon);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    TakeDisplayScaleOver();
    // The figures are exact only with the whole 64-bit significand; a start without it would
    // show other numbers than the game's players expect, so it stops here, loudly.
    if (!brine::ExtendedPrecisionInEffect()) {
        Warn(
            "This processor state computes with less than 64 significant bits; Brinecount "
            "cannot count exactly and stops.",
            MB_ICONERROR);
        return 3;
    }
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(brine::Utf8(wide[i]));
    }
    ::LocalFree(wide);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const brine::CommandLine line = brine::CommandLine::Parse(views);
    switch (line.mode) {
        case brine::CommandLine::Mode::Window:
            break;
        case brine::CommandLine::Mode::Help:
            Say(brine::HelpText(), MB_ICONINFORMATION);
            return 0;
        case brine::CommandLine::Mode::Version:
            Say(brine::VersionText(), MB_ICONINFORMATION);
            return 0;
        case brine::CommandLine::Mode::Send:
            break;
        case brine::CommandLine::Mode::Invalid:
            Warn(line.error, MB_ICONERROR);
            return 2;
    }
    if (!line.folder.empty() && !::SetCurrentDirectoryW(brine::WidePath(line.folder).c_str())) {
        Warn("cannot work in " + line.folder + " (" + brine::SystemMessage(::GetLastError()) + ")",
             MB_ICONERROR);
        return 2;
    }

    if (line.mode == brine::CommandLine::Mode::Send) {
        std::string message;
        const int code = brine::PipeRoute::Send(line.action, brine::CurrentWorkDir(), message);
        if (code != 0) {
            Complain(message);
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
        Warn(brine::AlreadyRunsText(workDir), MB_ICONINFORMATION);
        return 1;
    }
    brine::PipeRoute route(routeName);
    std::string routeError;
    if (!route.Open(routeError)) {
        Warn("--send cannot reach this window: " + routeError, MB_ICONWARNING);
    }
    brine::PictureDecoder pictures;
    brine::Win32Form form;
    if (!form.Create(instance)) {
        Warn("cannot open the window (" + brine::SystemMessage(::GetLastError()) + ")",
             MB_ICONERROR);
        return 1;
    }
    form.FormShow();
    route.Start(form.Window());
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
