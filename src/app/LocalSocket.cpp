/*
 * Wraps AF_UNIX stream sockets for both ends of a local connection. The listening side goes
 * through ListenAt, AcceptNext and SameUser, the client through ConnectTo, and either end can then
 * use WriteAll and ReadWithin. The sockets made here are non-blocking, so the timed calls try
 * first and wait in Ready only when the system has nothing to give or take. Each fixes its end
 * time once at the start, so retries share one limit.
 */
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
    // The path needs room for its closing zero: with Linux's 108 bytes, 107 characters fit and 108
    // are refused rather than cut short.
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Never negative, because poll takes a negative timeout as waiting forever. Part of a millisecond
// is dropped, so 0.9 ms left gives 0.
int Left(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Whether the socket is ready for `events` before `end`; a signal does not cut the wait short.
bool Ready(int fd, short events, Clock::time_point end) {
    for (;;) {
        pollfd ready{fd, events, 0};
        // The time left is worked out anew each round, so repeated signals cannot stretch the
        // wait. A hang-up or socket error also counts as ready; the send or recv that follows
        // reports it.
        const int got = ::poll(&ready, 1, Left(end));
        if (got > 0) {
            return true;
        }
        if (got == 0 || errno != EINTR) {
            return false;
        }
    }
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
        // Release() empties the other handle, so only one of the two closes the descriptor.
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
    if (!socket) {
        error = std::strerror(errno);
        return SocketHandle();
    }
    ::unlink(path.c_str());
    // For this user alone before anyone can connect (the umask is the whole process's, and
    // other threads run, so it is not changed for this).
    if (::bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(socket.Get(), 16) != 0) {
        // Read before the unlink below, which may overwrite errno.
        error = std::strerror(errno);
        ::unlink(path.c_str());
        return SocketHandle();
    }
    return socket;
}

SocketHandle AcceptNext(int listening, bool& outOfDescriptors) {
    for (;;) {
        const int fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        // A signal, or a client that gave up while queued, moves on to the next try. With no
        // client waiting, accept4 fails with EAGAIN, which gives an invalid handle and a false
        // flag.
        if (fd >= 0 || (errno != EINTR && errno != ECONNABORTED)) {
            outOfDescriptors = fd < 0 && (errno == EMFILE || errno == ENFILE);
            return SocketHandle(fd);
        }
    }
}

bool SameUser(int connected) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    // The system recorded these credentials when the connection was made, so the client cannot
    // choose them. A failed query counts as another user.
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
        // Each try gets a fresh socket, and the assignment closes the one before. After a failure
        // the caller may hold an unconnected socket, so the result must be checked, not the
        // handle.
        socket = SocketHandle(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!socket) {
            return Reached::Refused;
        }
        if (::connect(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            return Reached::Connected;
        }
        // A full queue: the window is there but takes no one now; tried again until the wait.
        if (errno != EAGAIN && errno != EINTR) {
            return Reached::Refused;
        }
        // Checked after the attempt, so a wait of 0 still tries once. The pause below can overrun
        // the limit slightly: with 100 ms, a try at 95 ms is followed by a last one at about 105.
        if (Clock::now() >= end) {
            return Reached::NoAnswer;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool WriteAll(int fd, std::string_view bytes, std::chrono::milliseconds wait) {
    const Clock::time_point end = Clock::now() + wait;
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error here; otherwise SIGPIPE could end the
        // process. A send may take only part: 4096 of 10000 bytes leaves 5904 for the next round.
        // On false, some bytes may already have gone out.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        }
        if (!Ready(fd, POLLOUT, end)) {
            return false;
        }
    }
    return true;
}

std::string ReadWithin(int fd, std::chrono::milliseconds wait) {
    const Clock::time_point end = Clock::now() + wait;
    for (;;) {
        char buffer[4096];
        // Returns the first piece to arrive, at most 4096 bytes, without waiting for more, so a
        // longer message takes several calls.
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            return std::string(buffer, static_cast<std::size_t>(got));
        }
        if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            return {};
        }
        if (!Ready(fd, POLLIN, end)) {
            return {};
        }
    }
}

}  // namespace brine
