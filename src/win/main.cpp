// Brinecount for Windows: the window over the core, in the current folder or in --folder DIR.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "shell/Launch.h"
#include "text/WideText.h"
#include "win/Win32LaunchPlatform.h"

namespace {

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

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    TakeDisplayScaleOver();
    const std::vector<std::string> arguments = Arguments();
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    brine::Win32LaunchPlatform platform(instance);
    return brine::Launch(views, platform);
}
