#include "win/Win32LaunchPlatform.h"

#include <iostream>

#include "io/Warn.h"
#include "io/WorkDir.h"
#include "route/Win32RouteClient.h"
#include "route/Win32RouteNames.h"
#include "shell/BoxTitles.h"
#include "shell/PlayerFolder.h"
#include "text/Text.h"
#include "text/WideText.h"

namespace brine {

namespace {

void Show(const std::string& text, UINT icon) {
    ::MessageBoxW(nullptr, WideMessage(text).c_str(), WideMessage(kBoxTitle).c_str(), MB_OK | icon);
}

// The folder the program itself is in.
std::string ProgramFolder() {
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return Utf8(path.substr(0, path.find_last_of(L'\\')));
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(LongPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folder as the file system names it: its final path, long names and the letter case the
// disk holds, without a trailing separator. "Z:\wd\", "z:\WD" and an 8.3 name are then one
// folder, with one window, one route and one kept battle. The path as given where the system
// cannot say.
std::string FinalPath(const std::string& folder) {
    const HANDLE handle = ::CreateFileW(
        LongPath(folder).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return folder;
    }
    std::wstring path(32768, L'\0');
    const DWORD length =
        ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    ::CloseHandle(handle);
    if (length == 0 || length >= path.size()) {
        return folder;
    }
    path.resize(length);
    if (path.starts_with(L"\\\\?\\UNC\\")) {
        path = L"\\\\" + path.substr(8);
    } else if (path.starts_with(L"\\\\?\\")) {
        path = path.substr(4);
    }
    // "C:\" keeps its separator; "C:\games\" loses it.
    while (path.size() > 3 && path.back() == L'\\') {
        path.pop_back();
    }
    return Utf8(path);
}

}  // namespace

Win32LaunchPlatform::~Win32LaunchPlatform() {
    form_.reset();
    if (guard_ != nullptr) {
        ::CloseHandle(guard_);
    }
}

void Win32LaunchPlatform::AttachParentConsole() {
    if (!console_ && ::AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* console = nullptr;
        ::_wfreopen_s(&console, L"CONOUT$", L"w", stderr);
        ::_wfreopen_s(&console, L"CONOUT$", L"w", stdout);
    }
    console_ = true;
}

// The program's own output has no console to go to: a box shows it.
void Win32LaunchPlatform::Say(const std::string& text) {
    Show(text, MB_ICONINFORMATION);
}

// On standard error, where a script sees it, and in a box, where a player started it from a
// shortcut.
void Win32LaunchPlatform::Tell(const std::string& problem, bool ends) {
    AttachParentConsole();
    Warn(problem);
    Show(problem, ends ? MB_ICONERROR : MB_ICONWARNING);
}

void Win32LaunchPlatform::TellAlreadyRunning(const std::string& text) {
    Warn(text);
    Show(text, MB_ICONINFORMATION);
}

void Win32LaunchPlatform::TellSender(const std::string& problem) {
    AttachParentConsole();
    Warn(problem);
}

std::ostream& Win32LaunchPlatform::Out() {
    AttachParentConsole();
    return std::cout;
}

// The installer puts the sample fleet in sample\; the zip has it beside the program.
std::optional<std::string> Win32LaunchPlatform::PlayerFolder(std::string& error) {
    const std::string program = ProgramFolder();
    const std::string sample = IsFolder(program + "\\sample") ? program + "\\sample" : program;
    return PreparePlayerFolder(places_, sample, error);
}

// The working folder, whole, made the current folder where the system can; a path longer than
// 260 characters it cannot, and every file is reached by its whole path anyway.
std::optional<std::string> Win32LaunchPlatform::EnterFolder(const std::string& folder,
                                                            std::string& reason) {
    if (folder.empty()) {
        const std::string current = CurrentWorkDir();
        wchar_t windows[MAX_PATH] = {};
        ::GetWindowsDirectoryW(windows, MAX_PATH);
        if (SameText(current, Utf8(windows)) && !IsFolder(current + "\\images")) {
            reason = "Brinecount was started in the Windows folder (" + current +
                     "): the folder it was started from could not be made the current folder, "
                     "as happens when its path is longer than 260 characters. Start it with "
                     "--folder and that folder's path.";
            return std::nullopt;
        }
        return FinalPath(current);
    }
    std::wstring full(32768, L'\0');
    full.resize(::GetFullPathNameW(WidePath(folder).c_str(), static_cast<DWORD>(full.size()),
                                   full.data(), nullptr));
    const std::string whole = full.empty() ? folder : Utf8(full);
    if (!IsFolder(whole)) {
        reason = SystemMessage(::GetLastError());
        return std::nullopt;
    }
    ::SetCurrentDirectoryW(WidePath(whole).c_str());
    return FinalPath(whole);
}

std::unique_ptr<CommandClientTransport> Win32LaunchPlatform::Client(const std::string& workDir) {
    AttachParentConsole();
    return std::make_unique<Win32RouteClient>(workDir);
}

// A mutex named after the user and the folder, held while the window lives.
LaunchPlatform::Guard Win32LaunchPlatform::TakeGuard(const std::string& workDir,
                                                     std::string& error) {
    const std::wstring routeName = PipeNameFor(workDir);
    const std::wstring guardName = L"Local\\" + routeName.substr(routeName.find_last_of(L'\\') + 1);
    guard_ = ::CreateMutexW(nullptr, TRUE, guardName.c_str());
    if (guard_ == nullptr) {
        error = SystemMessage(::GetLastError());
        return Guard::Unavailable;
    }
    return ::GetLastError() == ERROR_ALREADY_EXISTS ? Guard::HeldElsewhere : Guard::Held;
}

std::optional<std::string> Win32LaunchPlatform::RouteName(const std::string& workDir,
                                                          std::string&) {
    return Utf8(PipeNameFor(workDir));
}

bool Win32LaunchPlatform::OpenWindow(const std::string& workDir, std::string& error) {
    pictures_ = std::make_unique<PictureDecoder>();
    form_ = std::make_unique<Win32Form>(store_, places_, LineBreak());
    if (!form_->Create(instance_, workDir)) {
        error = SystemMessage(::GetLastError());
        return false;
    }
    return true;
}

void Win32LaunchPlatform::StartWindow() {
    form_->FormShow();
}

PlayerShell* Win32LaunchPlatform::Shell() {
    return form_ ? &form_->Shell() : nullptr;
}

int Win32LaunchPlatform::RunUntilClosed() {
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace brine
