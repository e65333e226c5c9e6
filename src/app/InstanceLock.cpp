/*
 * Takes an exclusive flock on the lock file without waiting and keeps the descriptor open for the
 * object's whole life, since closing it gives the lock up.
 */
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brine {

InstanceLock::InstanceLock(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        error_ = "cannot open " + path + " (" + std::strerror(errno) + ")";
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        // Another open descriptor has the lock: an answer, not a failure, so error_ stays empty.
        state_ = State::HeldElsewhere;
    } else {
        error_ = "cannot lock " + path + " (" + std::strerror(errno) + ")";
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace brine
