#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/steady_timer.hpp>

#include "route/RouteListener.h"
#include "route/RouteSession.h"

namespace brine {

namespace asio = boost::asio;
using Local = asio::local::stream_protocol;

namespace {

// Whether the client runs as the same user as this process.
bool SameUser(int connected) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connected, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
}

}  // namespace

struct RouteListener::System {
    explicit System(asio::io_context& io) : acceptor(io), pause(io) {}
    Local::acceptor acceptor;
    asio::steady_timer pause;
    std::string path;
};

RouteListener::RouteListener(RouteCore& core) : core_(core) {}

RouteListener::~RouteListener() = default;

bool RouteListener::Open(const std::string& name, std::string& error) {
    system_ = std::make_unique<System>(core_.io);
    boost::system::error_code failed;
    const Local::endpoint endpoint(name);
    ::unlink(name.c_str());  // a killed run's socket: the guard says no window serves it
    system_->acceptor.open(endpoint.protocol(), failed);
    if (!failed) {
        system_->acceptor.bind(endpoint, failed);
    }
    // For this user alone before anyone can connect: the process-wide umask is left alone, as
    // other threads make files meanwhile.
    if (!failed && ::chmod(name.c_str(), 0600) != 0) {
        failed.assign(errno, boost::system::system_category());
    }
    if (!failed) {
        system_->acceptor.listen(2 * kMostClients, failed);
    }
    if (failed) {
        error = "cannot listen at " + name + ": " + failed.message();
        system_.reset();
        ::unlink(name.c_str());
        return false;
    }
    system_->path = name;
    return true;
}

void RouteListener::Listen() {
    if (!system_) {
        return;
    }
    system_->acceptor.async_accept([this](boost::system::error_code error, Local::socket client) {
        if (error == asio::error::operation_aborted || !system_->acceptor.is_open()) {
            return;
        }
        if (error) {
            // Out of descriptors, say: a moment's pause rather than a spin.
            system_->pause.expires_after(std::chrono::milliseconds(100));
            system_->pause.async_wait([this](boost::system::error_code) { Listen(); });
            return;
        }
        if (SameUser(client.native_handle()) && core_.clients.load() < kMostClients) {
            std::make_shared<RouteSession<Local::socket>>(core_, std::move(client))->Start();
        }
        // Any other client's socket closes as it goes: refused at once, nothing read.
        Listen();
    });
}

void RouteListener::Close() {
    if (!system_) {
        return;
    }
    boost::system::error_code ignored;
    system_->acceptor.close(ignored);
    system_->pause.cancel();
    if (!system_->path.empty()) {
        ::unlink(system_->path.c_str());
        system_->path.clear();
    }
}

}  // namespace brine
