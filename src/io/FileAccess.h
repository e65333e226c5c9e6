// Loads and saves of the line buffer, with the bounded retries that the data file and the
// message file use.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "io/FileStore.h"
#include "io/LineBuffer.h"

namespace brine {

struct RetryPolicy {
    int attempts = 5;                          // first try included
    std::chrono::milliseconds firstPause{10};  // doubled after each failed try
    std::chrono::milliseconds settle{1};       // between the two reads of new content
};

class FileAccess {
  public:
    using Pause = std::function<void(std::chrono::milliseconds)>;

    FileAccess(FileStore& store, RetryPolicy policy, Pause pause);

    bool Exists(const std::string& path) const { return store_.Exists(path); }

    // Clears away what interrupted saves of the file left (see FileStore::RemoveLeftovers).
    void RemoveLeftovers(const std::string& path) { store_.RemoveLeftovers(path); }

    // One load, no retry. Fails with "Cannot open file " + path.
    void Load(LineBuffer& buffer, const std::string& path);

    // Clears the buffer and loads the file. A read that differs from the last content seen
    // is read a second time and taken only when both agree, so a file that another program is
    // writing at that moment is never taken half-written. Failures are tried again after a
    // short pause, within the policy's bound; then the error ends the caller.
    void LoadWithRetry(LineBuffer& buffer, const std::string& path);

    // The same, but a file that is not there is no error: false, and the buffer is untouched.
    bool LoadIfPresent(LineBuffer& buffer, const std::string& path);

    // True when the buffer's text is exactly what the last load or save of the file read or wrote.
    bool Unchanged(const LineBuffer& buffer, const std::string& path) const;

    // Saves the buffer atomically, tried again within the same bound.
    void SaveWithRetry(const LineBuffer& buffer, const std::string& path);

  private:
    FileStore& store_;
    RetryPolicy policy_;
    Pause pause_;
    std::map<std::string, std::string> lastSeen_;

    // Files whose last load or save failed after every try. A fault that lasts (a full disk, a
    // read-only folder) then costs one try per call, without pauses, until a call succeeds:
    // the window is not held up at every poll.
    std::set<std::string> lastingFaults_;

    void PauseBefore(int attempt);
    int AttemptsFor(const std::string& path) const;
    // Records the outcome of a call that has ended with or without success.
    void Ended(const std::string& path, bool succeeded);
};

// The pause used by the window: sleeps on the calling thread.
void SleepFor(std::chrono::milliseconds duration);

}  // namespace brine
