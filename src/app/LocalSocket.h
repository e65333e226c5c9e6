// The command route's local sockets on Linux, over the system's own AF_UNIX calls: a socket the
// window listens on (only its user may connect), and a client's connection with time limits.
// Qt's network module is not needed for them, so the program does not load it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace brine {

// A descriptor closed when it goes.
class SocketHandle {
  public:
    explicit SocketHandle(int fd = -1) : fd_(fd) {}
    ~SocketHandle();
    SocketHandle(SocketHandle&& other) noexcept : fd_(other.Release()) {}
    SocketHandle& operator=(SocketHandle&& other) noexcept;
    int Get() const { return fd_; }
    int Release();
    explicit operator bool() const { return fd_ >= 0; }

  private:
    int fd_;
};

// Listens at `path`, replacing a socket a killed run left there, readable and writable by this
// user alone; not blocking. An invalid handle, with the reason in `error`, on failure.
SocketHandle ListenAt(const std::string& path, std::string& error);
// The next client waiting, not blocking; an invalid handle when none is, with
// `outOfDescriptors` set when one waits but the process has no descriptor left for it.
SocketHandle AcceptNext(int listening, bool& outOfDescriptors);
// True when the client runs as the same user as this process.
bool SameUser(int connected);

enum class Reached { Connected, Refused, NoAnswer };
// Connects to `path` within `wait`: a socket nobody listens on is refused at once, one whose
// window is there but takes no one (its queue is full) is no answer.
Reached ConnectTo(const std::string& path, std::chrono::milliseconds wait, SocketHandle& socket);
// Writes all of `bytes` within `wait`; false when it could not.
bool WriteAll(int fd, std::string_view bytes, std::chrono::milliseconds wait);
// What arrives within `wait`: "" when nothing did, or the other side closed.
std::string ReadWithin(int fd, std::chrono::milliseconds wait);

}  // namespace brine
