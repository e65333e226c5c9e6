#include "win/PipeRoute.h"

#include <sddl.h>

#include <optional>
#include <vector>

#include "action/PlayerAction.h"
#include "command/CommandLine.h"
#include "command/CommandRequest.h"
#include "io/InstanceKey.h"
#include "io/PlayerPlaces.h"
#include "text/WideText.h"

namespace brine {

namespace {

// The user a process runs as, as a SID's text; empty when it cannot be told.
std::wstring UserSidOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return {};
    }
    // The first call only asks for the size; if it gives none, size stays 0, the second call fails
    // too and the text stays empty.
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
    // Two unknown users would compare equal as empty texts, so an empty one is refused first.
    return !serverSid.empty() && serverSid == UserSid();
}

// Waits for an overlapped call on the pipe until it ends, `stop` is set or `limit` passes; a
// call that did not end is cancelled. The bytes it moved, none when it failed or was cut off.
std::optional<DWORD> Finish(HANDLE pipe, OVERLAPPED& overlapped, HANDLE stop, DWORD limit) {
    const HANDLE events[] = {overlapped.hEvent, stop};
    DWORD moved = 0;
    if (::WaitForMultipleObjects(2, events, FALSE, limit) != WAIT_OBJECT_0) {
        ::CancelIo(pipe);
        ::GetOverlappedResult(pipe, &overlapped, &moved, TRUE);
        return std::nullopt;
    }
    if (!::GetOverlappedResult(pipe, &overlapped, &moved, FALSE)) {
        return std::nullopt;
    }
    return moved;
}

// Hands the client its reply on the route's thread; true once the pipe holds it all, for the
// client to read after the route has let it go. A client that does not read within the reply's
// time is dropped, and the window never waited for it.
bool Deliver(HANDLE pipe, const std::string& reply, HANDLE stop) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    const bool started =
        ::WriteFile(pipe, reply.data(), static_cast<DWORD>(reply.size()), nullptr, &overlapped) ||
        ::GetLastError() == ERROR_IO_PENDING;
    const bool delivered =
        started &&
        Finish(pipe, overlapped, stop, static_cast<DWORD>(kReplyTimeout.count())) == reply.size();
    ::CloseHandle(overlapped.hEvent);
    return delivered;
}

// Reads what the client sends, for at most the request's time.
CommandRequest ReadRequest(HANDLE pipe) {
    CommandRequest request;
    OVERLAPPED overlapped{};
    overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // One deadline for the whole request, so a client sending a byte now and then does not gain
    // time with each.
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
        // A cancelled read may still be writing to chunk and overlapped, which live on this stack,
        // so its end is awaited before leaving.
        if (::WaitForSingleObject(overlapped.hEvent, left) != WAIT_OBJECT_0) {
            ::CancelIo(pipe);
            ::GetOverlappedResult(pipe, &overlapped, &got, TRUE);
            break;  // silent too long: dropped
        }
        // A client that closed its end gives a failure or 0 bytes; the request goes back
        // Incomplete and Answer drops it.
        if (!::GetOverlappedResult(pipe, &overlapped, &got, FALSE) || got == 0) {
            break;
        }
        request.Add(std::string_view(chunk, got));
    }
    ::CloseHandle(overlapped.hEvent);
    return request;
}

constexpr std::wstring_view kPipePrefix = L"\\\\.\\pipe\\";

// The folder of the open routes' names; empty when there is none.
std::wstring RoutesFolder() {
    std::string error;
    NativePlayerPlaces places;
    const std::optional<std::string> state = places.StateFolder(error);
    if (!state) {
        return {};
    }
    const std::wstring folder = LongPath(*state + "\\routes");
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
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
    // One client is served at a time: a busy pipe frees within an action's run.
    while (pipe == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_PIPE_BUSY) {
        // Rounded up, because WaitNamedPipeW takes 0 as the pipe's default wait: 0.4 ms left
        // becomes 1, not 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        ::WaitNamedPipeW(name.c_str(), static_cast<DWORD>(left.count()));
        // Another client can take the freed instance first, so this may fail as busy again and the
        // loop goes round within the same deadline.
        pipe = open();
    }
    return pipe;
}

}  // namespace

std::wstring PipeRoute::NameFor(const std::string& workDir) {
    const std::string key = InstanceKey(Utf8(UserSid()) + "|" + workDir);
    return std::wstring(kPipePrefix) + L"brinecount-" + WidePath(key);
}

std::vector<std::wstring> PipeRoute::OpenNames() {
    std::vector<std::wstring> names;
    const std::wstring folder = RoutesFolder();
    if (folder.empty()) {
        return names;
    }
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder + L"\\brinecount-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        // The files are named without the prefix, which a file name could not contain. A name here
        // does not prove that a window is there; PipeClient finds that out by opening it.
        names.push_back(std::wstring(kPipePrefix) + found.cFileName);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

// Only the user's own programs may open it, and none from another machine.
HANDLE PipeRoute::MakeInstance(bool first) const {
    // A protected list with a single entry, full access for this user's SID; nobody else is
    // granted anything.
    const std::wstring sddl = L"D:P(A;;GA;;;" + UserSid() + L")";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                                &descriptor, nullptr)) {
        return INVALID_HANDLE_VALUE;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    // The first-instance flag makes this fail when the name is already taken, so Open cannot join
    // a pipe that another program made; the later instances from Serve go without it, as the name
    // then exists.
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
    // Marked only once the pipe is held. Failing to leave the file is no error: a client in the
    // same working folder still finds the pipe by its name.
    if (const std::wstring folder = RoutesFolder(); !folder.empty()) {
        mark_ = folder + L"\\" + name_.substr(kPipePrefix.size());
        const HANDLE mark = ::CreateFileW(mark_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (mark != INVALID_HANDLE_VALUE) {
            ::CloseHandle(mark);
        }
    }
    return true;
}

void PipeRoute::Start(WindowTasks& tasks, Handler handler) {
    if (first_ == INVALID_HANDLE_VALUE) {
        return;
    }
    tasks_ = &tasks;
    handler_ = std::move(handler);
    thread_ = std::thread([this] { Serve(); });
}

PipeRoute::~PipeRoute() {
    // A started thread owns first_ and closes it in Serve; only without one is it still to be
    // closed here.
    if (!thread_.joinable() && first_ != INVALID_HANDLE_VALUE) {
        ::CloseHandle(first_);
    }
    if (thread_.joinable()) {
        // Set before the event and the waking client, so that Serve, whichever wakes it, sees it
        // and makes no further instance.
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
    if (!mark_.empty()) {
        ::DeleteFileW(mark_.c_str());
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
        // A reply the pipe holds stays for the client to read once this end is closed; a
        // disconnect would throw it away.
        if (!(connected && !stopping_ && Answer(pipe))) {
            ::DisconnectNamedPipe(pipe);
        }
        ::CloseHandle(pipe);
        pipe = next;
    }
}

bool PipeRoute::Answer(HANDLE pipe) {
    const CommandRequest request = ReadRequest(pipe);
    if (request.Current() == CommandRequest::Status::Incomplete) {
        return false;  // silent too long, or gone
    }
    Client client;
    if (!tasks_->RunAndWait([this, &request, &client] { handler_(request, client); })) {
        return false;  // the window is gone
    }
    return client.AwaitAnswer(stop_) && Deliver(pipe, client.Reply(), stop_);
}

PipeRoute::Client::Client() : answered_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

PipeRoute::Client::~Client() {
    ::CloseHandle(answered_);
}

void PipeRoute::Client::Answer(const std::string& reply) {
    reply_ = reply;  // the route's thread writes it: the window never waits for a client
    ::SetEvent(answered_);
}

bool PipeRoute::Client::AwaitAnswer(HANDLE stop) const {
    const HANDLE events[] = {answered_, stop};
    return ::WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0;
}

namespace {

// A reached pipe, within the exchange's limits (a second to write, ten for the reply), so a
// window that does not answer is an error, not a wait.
class PipeLine : public RouteLine {
  public:
    explicit PipeLine(HANDLE pipe)
        : pipe_(pipe), event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~PipeLine() override {
        ::CloseHandle(pipe_);
        if (event_ != nullptr) {
            ::CloseHandle(event_);
        }
    }
    PipeLine(const PipeLine&) = delete;
    PipeLine& operator=(const PipeLine&) = delete;

    bool Write(std::string_view bytes) override {
        OVERLAPPED overlapped{};
        overlapped.hEvent = event_;
        ::ResetEvent(event_);
        DWORD written = 0;
        if (!::WriteFile(pipe_, bytes.data(), static_cast<DWORD>(bytes.size()), nullptr,
                         &overlapped) &&
            ::GetLastError() != ERROR_IO_PENDING) {
            return false;
        }
        return Await(overlapped, written, kConnectTimeout) && written == bytes.size();
    }

    std::string ReadSome() override {
        char chunk[256];
        OVERLAPPED overlapped{};
        overlapped.hEvent = event_;
        ::ResetEvent(event_);
        DWORD got = 0;
        if (!::ReadFile(pipe_, chunk, sizeof chunk, nullptr, &overlapped) &&
            ::GetLastError() != ERROR_IO_PENDING) {
            return {};
        }
        if (!Await(overlapped, got, kReplyTimeout)) {
            return {};
        }
        return std::string(chunk, got);
    }

  private:
    HANDLE pipe_;
    HANDLE event_;

    // Waits for an overlapped call on the pipe for at most `limit`; false when it did not end.
    bool Await(OVERLAPPED& overlapped, DWORD& bytes, std::chrono::milliseconds limit) {
        if (::WaitForSingleObject(event_, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) {
            ::CancelIo(pipe_);
            ::GetOverlappedResult(pipe_, &overlapped, &bytes, TRUE);
            return false;
        }
        return ::GetOverlappedResult(pipe_, &overlapped, &bytes, FALSE) != 0;
    }
};

}  // namespace

bool PipeClient::ListRoutes(std::string& own, std::vector<std::string>& open, std::string&) {
    own = Utf8(name_);
    for (const std::wstring& name : PipeRoute::OpenNames()) {
        open.push_back(Utf8(name));
    }
    return true;
}

std::unique_ptr<RouteLine> PipeClient::Reach(const std::string& route,
                                             std::chrono::milliseconds wait, std::string& whyNot) {
    const HANDLE pipe = OpenPipe(WideMessage(route), wait);
    if (pipe == INVALID_HANDLE_VALUE) {
        if (::GetLastError() == ERROR_PIPE_BUSY) {
            whyNot = std::string(kNoAnswerText);  // the window is there, serving another client
        }
        return nullptr;
    }
    if (!ServedByThisUser(pipe)) {
        ::CloseHandle(pipe);
        whyNot = "the command route's pipe is held by a program of another user; nothing was sent";
        return nullptr;
    }
    return std::make_unique<PipeLine>(pipe);
}

}  // namespace brine
