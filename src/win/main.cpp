// Brinecount for Windows: the window over the core, in the current folder or in --folder DIR.
#include <windows.h>

#include <shellapi.h>

#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "io/Text.h"
#include "io/Warn.h"
#include "io/WideText.h"
#include "io/WorkDir.h"
#include "shell/CommandExchange.h"
#include "shell/HistoryFiles.h"
#include "shell/Launch.h"
#include "shell/PlayerFolder.h"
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
// must not stretch it once more by a fraction, blurred. The manifest declares it; this sets it
// where a system does not read that declaration: per monitor where the system knows how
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

// The folder the program itself is in.
std::string ProgramFolder() {
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return brine::Utf8(path.substr(0, path.find_last_of(L'\\')));
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(brine::LongPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The working folder, whole: --folder's, the player's own for --player-folder, else the current
// one. It is made the current folder where the system can; a path longer than 260 characters
// it cannot, and every file is reached by its whole path anyway.
std::optional<std::string> WorkingFolder(const brine::CommandLine& line, std::string& error) {
    std::string folder = line.folder;
    if (line.playerFolder) {
        // The installer puts the sample fleet in sample\; the zip has it beside the program.
        const std::string program = ProgramFolder();
        const std::string sample = IsFolder(program + "\\sample") ? program + "\\sample" : program;
        brine::NativePlayerPlaces places;
        const std::optional<std::string> own = brine::PreparePlayerFolder(places, sample, error);
        if (!own) {
            return std::nullopt;
        }
        folder = *own;
    }
    if (folder.empty()) {
        const std::string current = brine::CurrentWorkDir();
        wchar_t windows[MAX_PATH] = {};
        ::GetWindowsDirectoryW(windows, MAX_PATH);
        if (brine::SameText(current, brine::Utf8(windows)) && !IsFolder(current + "\\images")) {
            error = "Brinecount was started in the Windows folder (" + current +
                    "): the folder it was started from could not be made the current folder, as "
                    "happens when its path is longer than 260 characters. Start it with --folder "
                    "and that folder's path.";
            return std::nullopt;
        }
        return current;
    }
    std::wstring full(32768, L'\0');
    full.resize(::GetFullPathNameW(brine::WidePath(folder).c_str(), static_cast<DWORD>(full.size()),
                                   full.data(), nullptr));
    const std::string whole = full.empty() ? folder : brine::Utf8(full);
    if (!IsFolder(whole)) {
        error = "cannot work in " + folder + " (" + brine::SystemMessage(::GetLastError()) + ")";
        return std::nullopt;
    }
    ::SetCurrentDirectoryW(brine::WidePath(whole).c_str());
    return whole;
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
    std::string error;
    const std::optional<std::string> workDir = WorkingFolder(line, error);
    if (!workDir) {
        AttachParentConsole();
        return Stop(error, line.playerFolder ? 1 : 2);
    }

    if (line.mode == brine::CommandLine::Mode::Send) {
        AttachParentConsole();
        brine::PipeClient client(*workDir);
        std::string message;
        const int code = brine::SendAction(line.action, client, message);
        if (code != 0) {
            brine::Warn(message);
        }
        return code;
    }

    // One window per working folder, so two windows never write the same KeelData.txt: a
    // mutex named after the user and the folder, held while the window lives.
    const std::wstring routeName = brine::PipeRoute::NameFor(*workDir);
    const std::wstring guardName = L"Local\\" + routeName.substr(routeName.find_last_of(L'\\') + 1);
    const HANDLE guard = ::CreateMutexW(nullptr, TRUE, guardName.c_str());
    if (guard != nullptr && ::GetLastError() == ERROR_ALREADY_EXISTS) {
        brine::Warn(brine::AlreadyRunsText(*workDir));
        Show(brine::AlreadyRunsText(*workDir), MB_ICONINFORMATION);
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
    if (!form.Create(instance, *workDir)) {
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
