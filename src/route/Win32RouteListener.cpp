#include <boost/asio/steady_timer.hpp>
#include <boost/asio/windows/overlapped_ptr.hpp>
#include <boost/asio/windows/stream_handle.hpp>

#include "route/RouteListener.h"
#include "route/RouteSession.h"
#include "route/Win32RouteNames.h"
#include "text/WideText.h"

namespace brine {

namespace asio = boost::asio;
using Pipe = asio::windows::stream_handle;

struct RouteListener::System {
    explicit System(asio::io_context& io) : pause(io) {}
    asio::steady_timer pause;
    std::wstring name;
    std::wstring mark;
    HANDLE first = INVALID_HANDLE_VALUE;  // made at Open, so the name is the route's at once
    std::shared_ptr<Pipe> waiting;        // the instance a client connects to next
    bool closed = false;
};

RouteListener::RouteListener(RouteCore& core) : core_(core) {}

RouteListener::~RouteListener() {
    if (system_ && system_->first != INVALID_HANDLE_VALUE) {
        ::CloseHandle(system_->first);
    }
}

// Only this user's programs may open the pipe (its security), so no client is another user's.
bool RouteListener::Open(const std::string& name, std::string& error) {
    system_ = std::make_unique<System>(core_.io);
    system_->name = WideMessage(name);
    system_->first = MakePipeInstance(system_->name, true, kMostClients + 1);
    if (system_->first == INVALID_HANDLE_VALUE) {
        error = SystemMessage(::GetLastError());
        system_.reset();
        return false;
    }
    system_->mark = PipeMarkOf(system_->name);
    if (!system_->mark.empty()) {
        const HANDLE mark = ::CreateFileW(system_->mark.c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (mark != INVALID_HANDLE_VALUE) {
            ::CloseHandle(mark);
        }
    }
    return true;
}

// One instance waits for a client at a time; each one that connects is served by a session of
// its own while the next instance waits, so clients are served side by side.
void RouteListener::Listen() {
    if (!system_ || system_->closed) {
        return;
    }
    HANDLE instance = std::exchange(system_->first, INVALID_HANDLE_VALUE);
    if (instance == INVALID_HANDLE_VALUE) {
        instance = MakePipeInstance(system_->name, false, kMostClients + 1);
    }
    if (instance == INVALID_HANDLE_VALUE) {
        return;  // every instance is taken: the next session's end makes room again
    }
    auto pipe = std::make_shared<Pipe>(core_.io, instance);
    system_->waiting = pipe;
    asio::windows::overlapped_ptr connected(
        core_.io, [this, pipe](boost::system::error_code error, std::size_t) {
            if (system_->closed || error == asio::error::operation_aborted) {
                return;
            }
            if (!error && core_.clients.load() < kMostClients) {
                std::make_shared<RouteSession<Pipe>>(core_, std::move(*pipe))->Start();
            } else {
                boost::system::error_code ignored;
                pipe->close(ignored);  // turned away at once
            }
            if (error) {
                // A failure that may last: a moment's pause rather than a spin.
                system_->pause.expires_after(std::chrono::milliseconds(100));
                system_->pause.async_wait([this](boost::system::error_code) { Listen(); });
                return;
            }
            Listen();
        });
    const BOOL done = ::ConnectNamedPipe(pipe->native_handle(), connected.get());
    const DWORD last = ::GetLastError();
    if (!done && last == ERROR_PIPE_CONNECTED) {
        connected.complete(boost::system::error_code(), 0);  // the client came first
    } else if (!done && last != ERROR_IO_PENDING) {
        connected.complete(
            boost::system::error_code(static_cast<int>(last), asio::error::get_system_category()),
            0);
    } else {
        connected.release();
    }
}

void RouteListener::Close() {
    if (!system_ || system_->closed) {
        return;
    }
    system_->closed = true;
    system_->pause.cancel();
    if (system_->waiting) {
        boost::system::error_code ignored;
        system_->waiting->close(ignored);
        system_->waiting.reset();
    }
    if (!system_->mark.empty()) {
        ::DeleteFileW(system_->mark.c_str());
    }
}

}  // namespace brine
