// Holds the lock that lets one window at a time work in a folder. The system lets go of it
// when the process ends in any way, a kill included.
#pragma once

#include <string>

namespace brine {

class InstanceLock {
  public:
    enum class State { Held, HeldElsewhere, Failed };

    // Tries once, without waiting, to take the lock file at `path`.
    explicit InstanceLock(const std::string& path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State Current() const { return state_; }
    const std::string& Error() const { return error_; }

  private:
    int fd_ = -1;
    State state_ = State::Failed;
    std::string error_;
};

}  // namespace brine
