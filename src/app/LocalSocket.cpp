#include "app/LocalSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace brine {

namespace {

using Clock = std::chrono::steady_clock;

bool AddressOf(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

int Left(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

SocketHandle::~SocketHandle() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

SocketHandle& SocketHandle::operator=(SocketHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.Release();
    }
    return *this;
}

int SocketHandle::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

SocketHandle ListenAt(const std::string& path, std::string& error) {
    sockaddr_un address{};
    if (!AddressOf(path, address)) {
        error = "the socket's path is too long";
        return SocketHandle();
    }
    SocketHandle socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    ::unlink(path.c_str());
    // Made with no permission for anyone else from the start, not changed after.
    const mode_t mask = ::umask(0077);
    const bool bound =
        socket && ::bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(socket.Get(), 16) != 0) {
        error = std::strerror(errno);
        return SocketHandle();
    }
    return socket;
}

SocketHandle AcceptNext(int listening) {
    return SocketHandle(::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
}

bool SameUser(int connected) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(connected, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

Reached ConnectTo(const std::string& path, std::chrono::milliseconds wait, SocketHandle& socket) {
    sockaddr_un address{};
    if (!AddressOf(path, address)) {
        return Reached::Refused;
    }
    const Clock::time_point end = Clock::now() + wait;
    for (;;) {
        socket = SocketHandle(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!socket) {
            return Reached::Refused;
        }
        if (::connect(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            return Reached::Connected;
        }
        // A full queue: the window is there but takes no one now; tried again until the wait.
        if (errno != EAGAIN) {
            return Reached::Refused;
        }
        if (Clock::now() >= end) {
            return Reached::NoAnswer;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool WriteAll(int fd, std::string_view bytes, std::chrono::milliseconds wait) {
    const Clock::time_point end = Clock::now() + wait;
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        pollfd ready{fd, POLLOUT, 0};
        if (::poll(&ready, 1, Left(end)) <= 0) {
            return false;
        }
    }
    return true;
}

std::string ReadWithin(int fd, std::chrono::milliseconds wait) {
    const Clock::time_point end = Clock::now() + wait;
    for (;;) {
        char buffer[4096];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            return std::string(buffer, static_cast<std::size_t>(got));
        }
        if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            return {};
        }
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, Left(end)) <= 0) {
            return {};
        }
    }
}

}  // namespace brine
