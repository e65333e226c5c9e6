#include "io/FileAccess.h"

#include <thread>

#include "io/BrineError.h"

namespace brine {

FileAccess::FileAccess(FileStore& store, RetryPolicy policy, Pause pause)
    : store_(store), policy_(policy), pause_(std::move(pause)) {}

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
    } catch (const FileStoreError&) {
        throw BrineError("Cannot open file " + path);
    }
    buffer.LoadText(bytes);
}

void FileAccess::LoadWithRetry(LineBuffer& buffer, const std::string& path) {
    if (!LoadIfPresent(buffer, path)) {
        throw BrineError("Cannot open file " + path + " (No such file or directory)");
    }
}

bool FileAccess::LoadIfPresent(LineBuffer& buffer, const std::string& path) {
    std::string reason;
    bool emptyTried = false;
    const int attempts = AttemptsFor(path);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        PauseBefore(attempt);
        try {
            std::string bytes = store_.Read(path);
            const auto last = lastSeen_.find(path);
            const bool seen = last != lastSeen_.end() && last->second == bytes;
            if (!seen) {
                // New content: only a second identical read a moment later shows that no
                // writer is midway.
                pause_(policy_.settle);
                if (store_.Read(path) != bytes) {
                    reason = "the file is being written";
                    continue;
                }
                // An empty file is what a writer that truncates first leaves for a moment.
                if (bytes.empty() && !emptyTried) {
                    emptyTried = true;
                    reason = "the file is empty";
                    continue;
                }
            }
            buffer.Clear();
            buffer.LoadText(bytes);
            if (!seen) {
                lastSeen_[path] = std::move(bytes);
            }
            Ended(path, true);
            return true;
        } catch (const FileStoreError& error) {
            if (error.Missing()) {
                Ended(path, true);
                return false;
            }
            reason = error.what();
        }
    }
    Ended(path, false);
    throw BrineError("Cannot open file " + path + " (" + reason + ")");
}

bool FileAccess::Unchanged(const LineBuffer& buffer, const std::string& path) const {
    const auto last = lastSeen_.find(path);
    return last != lastSeen_.end() && buffer.TextEquals(last->second);
}

void FileAccess::SaveWithRetry(const LineBuffer& buffer, const std::string& path) {
    std::string bytes = buffer.Text();
    std::string reason;
    const int attempts = AttemptsFor(path);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        PauseBefore(attempt);
        try {
            store_.Replace(path, bytes);
            lastSeen_[path] = std::move(bytes);
            Ended(path, true);
            return;
        } catch (const FileStoreError& error) {
            reason = error.what();
        }
    }
    Ended(path, false);
    throw BrineError("Cannot create file " + path + " (" + reason + ")");
}

void SleepFor(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

}  // namespace brine
