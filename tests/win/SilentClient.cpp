// A client of the Windows window's command route that sends its request and never reads the
// reply, holding the pipe open for the given seconds.
//   usage: silent-client WORKDIR ACTION SECONDS
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "action/PlayerAction.h"
#include "command/CommandRequest.h"
#include "route/Win32RouteNames.h"
#include "text/WideText.h"

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fputs("usage: silent-client WORKDIR ACTION SECONDS\n", stderr);
        return 2;
    }
    const auto action = brine::PlayerActionNamed(brine::Utf8(argv[2]));
    if (!action) {
        std::fputs("unknown action\n", stderr);
        return 2;
    }
    const std::wstring name = brine::PipeNameFor(brine::Utf8(argv[1]));
    const HANDLE pipe = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        std::fputs("no window\n", stderr);
        return 1;
    }
    const std::string request = brine::CommandRequest::Text(*action);
    DWORD written = 0;
    ::WriteFile(pipe, request.data(), static_cast<DWORD>(request.size()), &written, nullptr);
    std::puts("sent");
    std::fflush(stdout);
    ::Sleep(static_cast<DWORD>(std::wcstol(argv[3], nullptr, 10) * 1000));
    ::CloseHandle(pipe);
    return 0;
}
