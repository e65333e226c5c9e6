#include "win/PipeRoute.h"

#include <sddl.h>

#include <optional>
#include <vector>

#include "command/CommandLine.h"
#include "command/CommandRequest.h"
#include "command/PlayerAction.h"
#include "io/InstanceKey.h"
#include "io/WideText.h"

namespace brine {

namespace {

// The user a process runs as, as a SID's text; empty when it cannot be told.
std::wstring UserSidOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return {};
    }
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    std::wstring sid;
    if (::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        wchar_t* text = nullptr;
        if (::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid,
                                     &text)) {
            sid = text;
            ::LocalFree(text);
        }
    }
    ::CloseHandle(token);
    return sid;
}

std::wstring UserSid() {
    return UserSidOf(::GetCurrentProcess());
}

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
    return !serverSid.empty() && serverSid == UserSid();
}

bool WriteAll(HANDLE pipe, const std::string& bytes) {
    DWORD written = 0;
    return ::WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// Reads what the client sends, for at most the request's time.
CommandRequest ReadRequest(HANDLE pipe) {
    CommandRequest request;
    OVERLAPPED overlapped{};
    overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const DWORD deadline = ::GetTickCount() + static_cast<DWORD>(kRequestTimeout.count());
    while (request.Current() == CommandRequest::Status::Incomplete) {
        char chunk[CommandRequest::kMaxBytes + 1];
        DWORD got = 0;
        ::ResetEvent(overlapped.hEvent);
        if (!::ReadFile(pipe, chunk, sizeof chunk, nullptr, &overlapped) &&
            ::GetLastError() != ERROR_IO_PENDING) {
            break;
        }
        const DWORD now = ::GetTickCount();
        const DWORD left = now < deadline ? deadline - now : 0;
        if (::WaitForSingleObject(overlapped.hEvent, left) != WAIT_OBJECT_0) {
            ::CancelIo(pipe);
            ::GetOverlappedResult(pipe, &overlapped, &got, TRUE);
            break;  // silent too long: dropped
        }
        if (!::GetOverlappedResult(pipe, &overlapped, &got, FALSE) || got == 0) {
            break;
        }
        request.Add(std::string_view(chunk, got));
    }
    ::CloseHandle(overlapped.hEvent);
    return request;
}

}  // namespace

std::wstring PipeRoute::NameFor(const std::string& workDir) {
    const std::string key = InstanceKey(Utf8(UserSid()) + "|" + workDir);
    return L"\\\\.\\pipe\\brinecount-" + WidePath(key);
}

// Only the user's own programs may open it, and none from another machine.
HANDLE PipeRoute::MakeInstance(bool first) const {
    const std::wstring sddl = L"D:P(A;;GA;;;" + UserSid() + L")";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                &descriptor, nullptr)) {
        return INVALID_HANDLE_VALUE;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const HANDLE pipe = ::CreateNamedPipeW(
        name_.c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES, 256, 256, 0, &attributes);
    ::LocalFree(descriptor);
    return pipe;
}

bool PipeRoute::Open(std::string& error) {
    stop_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    first_ = MakeInstance(true);
    if (first_ == INVALID_HANDLE_VALUE) {
        error = SystemMessage(::GetLastError());
        return false;
    }
    return true;
}

void PipeRoute::Start(HWND window) {
    if (first_ == INVALID_HANDLE_VALUE) {
        return;
    }
    window_ = window;
    thread_ = std::thread([this] { Serve(); });
}

PipeRoute::~PipeRoute() {
    if (!thread_.joinable() && first_ != INVALID_HANDLE_VALUE) {
        ::CloseHandle(first_);
    }
    if (thread_.joinable()) {
        stopping_ = true;
        ::SetEvent(stop_);
        // A client of our own wakes the thread from its wait for one.
        const HANDLE wake = ::CreateFileW(name_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                          OPEN_EXISTING, 0, nullptr);
        thread_.join();
        if (wake != INVALID_HANDLE_VALUE) {
            ::CloseHandle(wake);
        }
    }
    if (stop_ != nullptr) {
        ::CloseHandle(stop_);
    }
}

// One client at a time; the next instance is made before this one is let go, so the name
// stays the route's.
void PipeRoute::Serve() {
    HANDLE pipe = first_;
    while (pipe != INVALID_HANDLE_VALUE) {
        OVERLAPPED overlapped{};
        overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        bool connected = ::ConnectNamedPipe(pipe, &overlapped) != 0;
        if (!connected) {
            const DWORD code = ::GetLastError();
            if (code == ERROR_IO_PENDING) {
                DWORD ignored = 0;
                connected = ::GetOverlappedResult(pipe, &overlapped, &ignored, TRUE) != 0;
            } else {
                connected = code == ERROR_PIPE_CONNECTED;
            }
        }
        ::CloseHandle(overlapped.hEvent);
        const HANDLE next = stopping_ ? INVALID_HANDLE_VALUE : MakeInstance(false);
        if (connected && !stopping_) {
            Answer(pipe);
            ::FlushFileBuffers(pipe);
        }
        ::DisconnectNamedPipe(pipe);
        ::CloseHandle(pipe);
        pipe = next;
    }
}

void PipeRoute::Answer(HANDLE pipe) {
    const CommandRequest request = ReadRequest(pipe);
    if (request.Current() == CommandRequest::Status::Incomplete) {
        return;  // silent too long, or gone
    }
    Client client(pipe);
    Request handed{request, client};
    ::SendMessageW(window_, kRequest, 0, reinterpret_cast<LPARAM>(&handed));
    client.AwaitAnswer(stop_);
}

PipeRoute::Client::Client(HANDLE pipe)
    : pipe_(pipe), answered_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

PipeRoute::Client::~Client() {
    ::CloseHandle(answered_);
}

void PipeRoute::Client::Answer(const std::string& reply) {
    WriteAll(pipe_, reply);
    ::FlushFileBuffers(pipe_);
    ::SetEvent(answered_);
}

void PipeRoute::Client::AwaitAnswer(HANDLE stop) const {
    const HANDLE events[] = {answered_, stop};
    ::WaitForMultipleObjects(2, events, FALSE, INFINITE);
}

PipeClient::~PipeClient() {
    if (pipe_ != INVALID_HANDLE_VALUE) {
        ::CloseHandle(pipe_);
    }
}

bool PipeClient::Connect(std::string& whyNot) {
    // The server may learn who sends, never act as the sender.
    const auto open = [this] {
        return ::CreateFileW(name_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    };
    pipe_ = open();
    // One client is served at a time: a busy pipe frees within an action's run.
    for (int attempt = 0;
         pipe_ == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_PIPE_BUSY && attempt < 20;
         ++attempt) {
        ::WaitNamedPipeW(name_.c_str(), 250);
        pipe_ = open();
    }
    if (pipe_ == INVALID_HANDLE_VALUE) {
        whyNot = std::string(kNoWindowText);
        return false;
    }
    if (!ServedByThisUser(pipe_)) {
        whyNot = "the command route's pipe is held by a program of another user; nothing was sent";
        return false;
    }
    return true;
}

bool PipeClient::Write(std::string_view bytes) {
    return WriteAll(pipe_, std::string(bytes));
}

std::string PipeClient::ReadSome() {
    char chunk[256];
    DWORD got = 0;
    if (!::ReadFile(pipe_, chunk, sizeof chunk, &got, nullptr) || got == 0) {
        return {};
    }
    return std::string(chunk, got);
}

}  // namespace brine
