// Loads and saves of the line buffer, with the bounded retries that the data file and the
// message file use, and the watch that keeps a file another program is writing from being
// taken half-written.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "io/FileStore.h"
#include "io/LineBuffer.h"

namespace brine {

struct RetryPolicy {
    int attempts = 5;                          // first try included
    std::chrono::milliseconds firstPause{10};  // doubled after each failed try
};

// How long new content must hold still before it is taken, by what it holds.
using SettleRule = std::function<std::chrono::milliseconds(std::string_view bytes)>;

enum class LoadOutcome {
    Missing,    // no such file; the buffer is untouched
    Settled,    // the buffer holds the file's settled content
    Unsettled,  // the file is still being written; the buffer is untouched
};

class FileAccess {
  public:
    using Pause = std::function<void(std::chrono::milliseconds)>;
    // The wall clock, which the file system's change times follow.
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    FileAccess(FileStore& store, RetryPolicy policy, Pause pause,
               Clock clock = std::chrono::system_clock::now);

    bool Exists(const std::string& path) const { return store_.Exists(path); }
    const Clock& WallClock() const { return clock_; }

    // Clears away what interrupted saves of the file left (see FileStore::RemoveLeftovers).
    void RemoveLeftovers(const std::string& path) { store_.RemoveLeftovers(path); }

    // One load, no retry, no watch. Fails with "Cannot open file " + path.
    void Load(LineBuffer& buffer, const std::string& path);

    // Loads the file's content once it has settled: content already taken is taken again at
    // once (and, once its identity has been confirmed by a second read, without reading);
    // new content is taken when it has stayed the same for the rule's time, judged by reads
    // at least that far apart or by a read of a file last modified that long ago.
    // Failures are tried again within the policy's bound; then "Cannot open file P (reason)".
    LoadOutcome LoadSettled(LineBuffer& buffer, const std::string& path, const SettleRule& rule);

    // LoadSettled at start-up, before the window shows: waits for the content to settle,
    // pausing a little between reads, for at most `longest`; then "Cannot open file P (the
    // file is being written)". A missing file fails as a failed open.
    void LoadSettledWaiting(LineBuffer& buffer, const std::string& path, const SettleRule& rule,
                            std::chrono::milliseconds longest);

    // Saves the buffer's text (or these bytes) atomically, tried again within the same bound.
    void SaveWithRetry(const LineBuffer& buffer, const std::string& path);
    void SaveWithRetry(std::string bytes, const std::string& path);

    // The same, but only over the content last taken from the file: false, and nothing
    // written, when the file changed since (another program wrote it meanwhile). A file whose
    // identity a second read has confirmed, and which still has it, is not read again.
    bool SaveOverTaken(std::string bytes, const std::string& path);

    // True when these bytes are exactly the content last taken from or saved to the file.
    bool Unchanged(std::string_view bytes, const std::string& path) const;

    // The buffer holds the file's content as last taken or saved, and is not changed since:
    // a load into it costs no comparison of the text.
    void Holds(const LineBuffer& buffer, const std::string& path);

    // How long until the content that LoadSettled last found still settling may be taken, if
    // it does not change again (zero once it may); none when no content is waiting.
    std::optional<std::chrono::milliseconds> PendingSettlesIn(const std::string& path) const;

  private:
    // What is known of one file.
    struct Watch {
        bool known = false;
        std::string bytes;  // the content last taken or saved
        std::optional<FileIdentity> identity;
        bool identityConfirmed = false;      // a later read found the same bytes and identity
        std::optional<std::string> pending;  // newer content, not yet settled
        std::chrono::system_clock::time_point pendingSince;
        std::chrono::system_clock::time_point pendingSettlesAt;
        // The buffer that holds `bytes`, at its revision then.
        const LineBuffer* filled = nullptr;
        std::uint64_t filledRevision = 0;
    };

    FileStore& store_;
    RetryPolicy policy_;
    Pause pause_;
    Clock clock_;
    std::map<std::string, Watch> watches_;
    // Files whose last load or save failed after every try. A fault that lasts (a full disk, a
    // read-only folder) then costs one try per call, without pauses, until a call succeeds:
    // the window is not held up at every poll.
    std::set<std::string> lastingFaults_;

    void PauseBefore(int attempt);
    int AttemptsFor(const std::string& path) const;
    // Records the outcome of a call that has ended with or without success.
    void Ended(const std::string& path, bool succeeded);
    bool Settles(Watch& watch, const std::string& bytes, const std::optional<FileIdentity>& id,
                 const SettleRule& rule);
    void Take(Watch& watch, std::string bytes, const std::optional<FileIdentity>& id);
    // The buffer takes the content last taken or saved; nothing when it holds it already.
    static void Fill(LineBuffer& buffer, Watch& watch);
};

// The pause used by the window: sleeps on the calling thread.
void SleepFor(std::chrono::milliseconds duration);

}  // namespace brine
