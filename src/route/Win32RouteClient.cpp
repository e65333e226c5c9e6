#include "route/Win32RouteClient.h"

#include <boost/asio/windows/stream_handle.hpp>

#include "command/CommandLine.h"
#include "route/TimedLine.h"
#include "route/Win32RouteNames.h"
#include "text/WideText.h"

namespace brine {

namespace asio = boost::asio;
using Pipe = asio::windows::stream_handle;

namespace {

// Whether the window at the other end runs as this user: a program of another user could have
// taken the pipe's name first, to be sent the actions.
bool ServedByThisUser(HANDLE pipe) {
    ULONG serverId = 0;
    if (!::GetNamedPipeServerProcessId(pipe, &serverId)) {
        return false;
    }
    HANDLE server = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, serverId);
    if (server == nullptr) {
        return false;  // a process of another user may not be looked into
    }
    const std::wstring serverSid = UserSidOf(server);
    ::CloseHandle(server);
    return !serverSid.empty() && serverSid == UserSidOf(::GetCurrentProcess());
}

// A pipe of this user's window, opened within `limit`; INVALID_HANDLE_VALUE when none answers.
HANDLE OpenPipe(const std::wstring& name, std::chrono::milliseconds limit) {
    // The server may learn who sends, never act as the sender.
    const auto open = [&name] {
        return ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                             nullptr);
    };
    const auto deadline = std::chrono::steady_clock::now() + limit;
    HANDLE pipe = open();
    // Busy while the window makes its next instance: one comes within moments.
    while (pipe == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_PIPE_BUSY) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::SetLastError(ERROR_PIPE_BUSY);
            break;
        }
        ::WaitNamedPipeW(name.c_str(), static_cast<DWORD>(left.count()));
        pipe = open();
    }
    return pipe;
}

}  // namespace

bool Win32RouteClient::ListRoutes(std::string& own, std::vector<std::string>& open, std::string&) {
    own = Utf8(PipeNameFor(workDir_));
    for (const std::wstring& name : OpenPipeNames()) {
        open.push_back(Utf8(name));
    }
    return true;
}

std::unique_ptr<RouteLine> Win32RouteClient::Reach(const std::string& route,
                                                   std::chrono::milliseconds wait,
                                                   std::string& whyNot) {
    const HANDLE pipe = OpenPipe(WideMessage(route), wait);
    if (pipe == INVALID_HANDLE_VALUE) {
        if (::GetLastError() == ERROR_PIPE_BUSY) {
            whyNot = std::string(kNoAnswerText);  // the window is there, and takes no one now
        }
        return nullptr;
    }
    if (!ServedByThisUser(pipe)) {
        ::CloseHandle(pipe);
        whyNot = "the command route's pipe is held by a program of another user; nothing was sent";
        return nullptr;
    }
    auto io = std::make_unique<asio::io_context>();
    Pipe stream(*io, pipe);
    return std::make_unique<TimedLine<Pipe>>(std::move(io), std::move(stream));
}

}  // namespace brine
