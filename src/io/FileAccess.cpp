#include "io/FileAccess.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include "io/BrineError.h"

namespace brine {

namespace {

std::chrono::system_clock::time_point FromNs(std::int64_t ns) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(ns)));
}

// Every line costs the buffer a few dozen bytes whatever its length: a file of nothing but line
// breaks would take 45 bytes of memory per byte. No file the tool reads has near this many.
constexpr std::size_t kMostLineBreaks = 50000;

std::size_t Count(std::string_view bytes, char c) {
    std::size_t count = 0;
    for (const char *at = bytes.data(), *end = at + bytes.size();
         (at = static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at))));
         ++at) {
        ++count;
    }
    return count;
}

// Throws the reason a file's content is refused, if it is.
void CheckLineCount(std::string_view bytes) {
    if (bytes.size() <= kMostLineBreaks) {
        return;  // there cannot be too many
    }
    if (Count(bytes, '\r') + Count(bytes, '\n') > kMostLineBreaks) {
        throw FileStoreError("more than 50000 line breaks, the most Brinecount reads");
    }
}

}  // namespace

FileAccess::FileAccess(FileStore& store, RetryPolicy policy, Pause pause, Clock clock)
    : store_(store), policy_(policy), pause_(std::move(pause)), clock_(std::move(clock)) {}

void FileAccess::PauseBefore(int attempt) {
    if (attempt > 0) {
        pause_(policy_.firstPause * (1 << (attempt - 1)));
    }
}

int FileAccess::AttemptsFor(const std::string& path) const {
    return lastingFaults_.contains(path) ? 1 : policy_.attempts;
}

void FileAccess::Ended(const std::string& path, bool succeeded) {
    if (succeeded) {
        lastingFaults_.erase(path);
    } else {
        lastingFaults_.insert(path);
    }
}

void FileAccess::Load(LineBuffer& buffer, const std::string& path) {
    std::string bytes;
    try {
        bytes = store_.Read(path);
        CheckLineCount(bytes);
    } catch (const FileStoreError& error) {
        throw BrineError("Cannot open file " + path +
                         (error.Missing() ? "" : " (" + std::string(error.what()) + ")"));
    }
    buffer.LoadText(bytes);
}

// The shared buffer often still holds the file from the last poll; parsing it again would cost
// far more than seeing that it is the same, and its revision tells that at no cost.
void FileAccess::Fill(LineBuffer& buffer, Watch& watch) {
    if (watch.filled == &buffer && watch.filledRevision == buffer.Revision()) {
        return;
    }
    if (!buffer.TextEquals(watch.bytes)) {
        buffer.Clear();
        buffer.LoadText(watch.bytes);
    }
    watch.filled = &buffer;
    watch.filledRevision = buffer.Revision();
}

void FileAccess::Holds(const LineBuffer& buffer, const std::string& path) {
    Watch& watch = watches_[path];
    watch.filled = &buffer;
    watch.filledRevision = buffer.Revision();
}

void FileAccess::Take(Watch& watch, std::string bytes, const std::optional<FileIdentity>& id) {
    watch.filled = nullptr;
    watch.known = true;
    watch.bytes = std::move(bytes);
    watch.identity = id;
    watch.identityConfirmed = false;
    watch.pending.reset();
}

// New content settles once the same bytes are read again the rule's time later, or at once
// when the file's modification time shows nothing has written it for that long. (A writer
// that renames a finished file into place, or sets an old time once it is done, never shows
// an old time on half its content.)
bool FileAccess::Settles(Watch& watch, const std::string& bytes,
                         const std::optional<FileIdentity>& id, const SettleRule& rule) {
    const auto now = clock_();
    if (!watch.pending || *watch.pending != bytes) {
        watch.pending = bytes;
        watch.pendingSince = now;
    }
    const std::chrono::milliseconds settle = rule(bytes);
    watch.pendingSettlesAt = watch.pendingSince + settle;
    if (id) {
        watch.pendingSettlesAt = std::min(watch.pendingSettlesAt, FromNs(id->modifiedNs) + settle);
    }
    return now >= watch.pendingSettlesAt;
}

LoadOutcome FileAccess::LoadSettled(LineBuffer& buffer, const std::string& path,
                                    const SettleRule& rule) {
    Watch& watch = watches_[path];
    std::string reason;
    const int attempts = AttemptsFor(path);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        PauseBefore(attempt);
        const std::optional<FileIdentity> id = store_.Identity(path);
        if (watch.known && watch.identityConfirmed && id && id == watch.identity) {
            Fill(buffer, watch);  // untouched since it was read: no read needed
            Ended(path, true);
            return LoadOutcome::Settled;
        }
        std::string bytes;
        try {
            bytes = store_.Read(path);
            CheckLineCount(bytes);
        } catch (const FileStoreError& error) {
            if (error.Missing()) {
                watch.pending.reset();
                Ended(path, true);
                return LoadOutcome::Missing;
            }
            reason = error.what();
            continue;
        }
        Ended(path, true);
        if (watch.known && bytes == watch.bytes) {
            watch.identityConfirmed = id && id == watch.identity;
            watch.identity = id;
            watch.pending.reset();
        } else if (Settles(watch, bytes, id, rule)) {
            Take(watch, std::move(bytes), id);
        } else {
            return LoadOutcome::Unsettled;
        }
        Fill(buffer, watch);
        return LoadOutcome::Settled;
    }
    Ended(path, false);
    throw BrineError("Cannot open file " + path + " (" + reason + ")");
}

void FileAccess::LoadSettledWaiting(LineBuffer& buffer, const std::string& path,
                                    const SettleRule& rule, std::chrono::milliseconds longest) {
    constexpr std::chrono::milliseconds kStep{50};
    for (std::chrono::milliseconds waited{0};; waited += kStep) {
        switch (LoadSettled(buffer, path, rule)) {
            case LoadOutcome::Settled:
                return;
            case LoadOutcome::Missing:
                throw BrineError("Cannot open file " + path + " (No such file or directory)");
            case LoadOutcome::Unsettled:
                if (waited >= longest) {
                    throw BrineError("Cannot open file " + path + " (the file is being written)");
                }
                pause_(kStep);
        }
    }
}

bool FileAccess::Unchanged(std::string_view bytes, const std::string& path) const {
    const auto watch = watches_.find(path);
    return watch != watches_.end() && watch->second.known && bytes == watch->second.bytes;
}

std::optional<std::chrono::milliseconds> FileAccess::PendingSettlesIn(
    const std::string& path) const {
    const auto watch = watches_.find(path);
    if (watch == watches_.end() || !watch->second.pending) {
        return std::nullopt;
    }
    const auto left = watch->second.pendingSettlesAt - clock_();
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::ceil<std::chrono::milliseconds>(left));
}

void FileAccess::SaveWithRetry(const LineBuffer& buffer, const std::string& path) {
    SaveWithRetry(buffer.Text(), path);
}

void FileAccess::SaveWithRetry(std::string bytes, const std::string& path) {
    std::string reason;
    const int attempts = AttemptsFor(path);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        PauseBefore(attempt);
        try {
            store_.Replace(path, bytes);
            Take(watches_[path], std::move(bytes), store_.Identity(path));
            Ended(path, true);
            return;
        } catch (const FileStoreError& error) {
            reason = error.what();
        }
    }
    Ended(path, false);
    throw BrineError("Cannot create file " + path + " (" + reason + ")");
}

// What another program wrote since the content was taken is never saved over. A file whose
// identity is confirmed and unchanged is as it was taken (as for LoadSettled); any other is
// read once more just before the save. (Between that look and the rename a writer can still
// slip in; the window is microseconds wide.)
bool FileAccess::SaveOverTaken(std::string bytes, const std::string& path) {
    const auto watch = watches_.find(path);
    if (watch != watches_.end() && watch->second.known) {
        Watch& w = watch->second;
        const bool untouched =
            w.identityConfirmed && w.identity && store_.Identity(path) == w.identity;
        try {
            if (!untouched && store_.Read(path) != w.bytes) {
                w.identityConfirmed = false;
                return false;
            }
        } catch (const FileStoreError&) {
            // Unreadable now: the save below reports what is wrong.
        }
    }
    SaveWithRetry(std::move(bytes), path);
    return true;
}

void SleepFor(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace brine
