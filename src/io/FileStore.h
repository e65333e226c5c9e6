// Whole-file reads and atomic replacements: the only way the core touches the disk.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brine {

// What tells one state of a file from another without reading it: the file (device and inode),
// its size and its change times. Equal identities read a moment apart mean untouched bytes,
// unless a writer changed them within one tick of the file system's clock.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};

// No file the tool reads is near this size; a larger one is refused, not read.
inline constexpr std::int64_t kLargestFileBytes = 1 << 20;

// "larger than 1 MiB, the most Brinecount reads" for that limit.
std::string TooLargeText(std::int64_t largest);

// Held while a process reads, changes and replaces a file that another process changes too;
// let go when it goes.
class FileLock {
  public:
    virtual ~FileLock() = default;
};

class FileStore {
  public:
    virtual ~FileStore() = default;

    // True when a file (not a folder) of that name exists.
    virtual bool Exists(const std::string& path) const = 0;

    // The bytes of a regular file of at most `largest` bytes; throws FileStoreError with the
    // system's reason, or "not a regular file", or "larger than 1 MiB". A pipe or a device
    // never blocks the caller.
    virtual std::string Read(const std::string& path,
                             std::int64_t largest = kLargestFileBytes) const = 0;

    // Adds a line at the end of the file in one write and waits for the disk; a kill meanwhile
    // leaves at most that line cut short. A file not ending in a line break (one cut short
    // before) gets one first, so the new line stands on its own. The file is made if missing.
    virtual void AppendLine(const std::string& path, std::string_view line) = 0;

    // The same, but without waiting for the disk: a killed process leaves the whole line or a
    // cut-short one, while a power cut may lose it. For records whose loss costs convenience
    // only, added to at every event.
    virtual void AppendLineUnflushed(const std::string& path, std::string_view line) {
        AppendLine(path, line);
    }

    // Replaces the file as a whole: a reader, or a crash halfway, meets the old or the new
    // bytes, never a part. Where the folder takes no new file but the file itself may be
    // written, the bytes are written into it in place. A file the user may not write, or one
    // that is not a regular file, is left as it is: FileStoreError.
    virtual void Replace(const std::string& path, std::string_view bytes) = 0;

    // The same, but without waiting for the disk: a reader or a killed process still meets
    // the old or the new bytes, while a power cut may lose the change. For files whose loss
    // costs convenience only, saved often, where a slow disk must not hold the window up.
    virtual void ReplaceUnflushed(const std::string& path, std::string_view bytes) {
        Replace(path, bytes);
    }

    // The same, for a file only its owner may read: made so, and an existing one's other
    // readers are taken away.
    virtual void ReplaceOwnerOnly(const std::string& path, std::string_view bytes) {
        Replace(path, bytes);
    }

    // Takes the lock file at `path` (made, for its owner only, when missing), trying again
    // until `within` has passed; none when another process held it all that time. Throws
    // FileStoreError when the lock file cannot be made or opened.
    virtual std::unique_ptr<FileLock> Lock(const std::string&, std::chrono::milliseconds) {
        return std::make_unique<FileLock>();
    }

    // The file's identity now; none when it cannot be had (then callers read).
    virtual std::optional<FileIdentity> Identity(const std::string&) const { return std::nullopt; }

    // Removes the temporary files that saves of `path` cut short by a kill left beside it.
    virtual void RemoveLeftovers(const std::string&) {}

    // Removes the file; nothing when it is not there.
    virtual void Remove(const std::string& path) = 0;
};

class FileStoreError : public std::exception {
  public:
    explicit FileStoreError(std::string reason, bool missing = false)
        : reason_(std::move(reason)), missing_(missing) {}
    const char* what() const noexcept override { return reason_.c_str(); }
    // The file is not there (as opposed to there but not readable or writable).
    bool Missing() const { return missing_; }

  private:
    std::string reason_;
    bool missing_;
};

}  // namespace brine
