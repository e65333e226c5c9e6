#include "io/PosixFileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "io/TemporaryName.h"

namespace brine {

namespace {

// Reads errno, so it must follow the failed call before another call can change it. EISDIR, which
// opening a folder for writing gives, is flagged together with the absent paths.
[[noreturn]] void Fail() {
    throw FileStoreError(std::strerror(errno),
                         errno == ENOENT || errno == ENOTDIR || errno == EISDIR);
}

// Closes a descriptor when the scope ends, and removes a temporary file left unfinished.
class TempFile {
  public:
    // Takes over `fd`: the destructor closes it, and removes the file unless Committed was called.
    explicit TempFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    ~TempFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!committed_) {
            ::unlink(path_.c_str());
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    void CloseChecked() {
        const int fd = fd_;
        // Cleared before the close, so the destructor cannot close the same number again when it
        // may already belong to another file.
        fd_ = -1;
        if (::close(fd) != 0) {
            Fail();
        }
    }
    void Committed() { committed_ = true; }

  private:
    std::string path_;
    int fd_;
    bool committed_ = false;
};

// A save through a symbolic link replaces the file it points at, not the link.
std::string ResolvedTarget(const std::string& path) {
    char resolved[PATH_MAX];
    // realpath fails for a file that does not exist yet; the path is then used as given.
    if (::realpath(path.c_str(), resolved) != nullptr) {
        return resolved;
    }
    return path;
}

void CheckRegular(const struct stat& info) {
    if (!S_ISREG(info.st_mode)) {
        throw FileStoreError("not a regular file");
    }
}

// Closes a descriptor when the scope ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

  private:
    int fd_;
};

TemporaryName<char> TemporaryOf(const std::string& target) {
    return TemporaryNameOf<char>(target, "/");
}

void WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // One write may take fewer bytes than asked, so the loop goes on from where it stopped.
        // EINTR means a signal came before any byte was written, and the call is simply repeated.
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail();
        }
        written += static_cast<std::size_t>(put);
    }
}

// Opens without waiting (a pipe would wait for its other end) and takes regular files only.
// The descriptor is closed again when this fails.
int OpenRegular(const std::string& path, int flags, struct stat& info) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        Fail();
    }
    if (::fstat(fd, &info) != 0) {
        // Closing may change errno, which Fail reads next.
        const int error = errno;
        ::close(fd);
        errno = error;
        Fail();
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        // Throws without fail here, as it repeats the test that has just refused the file.
        CheckRegular(info);
    }
    return fd;
}

// Not atomic: a reader may meet the file half-written, which a folder without room for a
// temporary file leaves as the only way to save.
void WriteInPlace(const std::string& target, std::string_view bytes) {
    struct stat info {};
    const int fd = OpenRegular(target, O_WRONLY, info);
    Descriptor file(fd);
    WriteAll(fd, bytes);
    // The file is opened without O_TRUNC, so the old tail is cut off last: 60 new bytes over an
    // old 100 leave 100 until this call. The flush happens here even for an unflushed save.
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || ::fdatasync(fd) != 0) {
        Fail();
    }
}

// Makes a new temporary file beside the target with `mode` (which the umask narrows, as for any
// new file), trying another name when one is taken. -1, with errno, when none can be made.
int MakeTemporary(const std::string& prefix, mode_t mode, std::string& name) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        name = prefix + RandomTemporarySuffix<char>();
        const int fd =
            ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// A lock file's descriptor held with flock: let go when it closes.
class FlockLock : public FileLock {
  public:
    explicit FlockLock(int fd) : fd_(fd) {}
    ~FlockLock() override { ::close(fd_); }
    FlockLock(const FlockLock&) = delete;
    FlockLock& operator=(const FlockLock&) = delete;

  private:
    int fd_;
};

}  // namespace

bool PosixFileStore::Exists(const std::string& path) const {
    struct stat info {};
    // A folder does not count, but a pipe or a device does, although Read refuses it.
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string PosixFileStore::Read(const std::string& path, std::int64_t largest) const {
    struct stat info {};
    const int fd = OpenRegular(path, O_RDONLY, info);
    Descriptor file(fd);
    if (info.st_size > largest) {
        throw FileStoreError(TooLargeText(largest));
    }
    // Read straight into the text, with a byte of room to see that the end was reached.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        // A 10-byte file gets an 11-byte buffer: the first read brings 10 bytes, and the second
        // still has room and returns 0, the end. Only a file with more bytes than its stated size
        // fills the buffer and doubles it.
        if (have == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail();
        }
        if (got == 0) {
            break;
        }
        have += static_cast<std::size_t>(got);
        if (have > static_cast<std::size_t>(largest)) {
            throw FileStoreError(TooLargeText(largest));  // it grew while being read
        }
    }
    bytes.resize(have);
    return bytes;
}

void PosixFileStore::AppendLine(const std::string& path, std::string_view line) {
    AppendLine(path, line, true);
}

void PosixFileStore::AppendLineUnflushed(const std::string& path, std::string_view line) {
    AppendLine(path, line, false);
}

void PosixFileStore::AppendLine(const std::string& path, std::string_view line, bool flushed) {
    // Opened for reading too, because the last byte is read back below. O_APPEND puts each write
    // at the end of the file as it is at that moment.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        Fail();
    }
    Descriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        Fail();
    }
    CheckRegular(info);
    std::string bytes;
    // Starts as a line break, so a new or empty file gets none in front of its first line.
    char last = '\n';
    if (info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) != 1) {
        Fail();
    }
    // A file ending in "abc" gets a break first, so that the new text starts on its own line.
    // Nothing is added after `line`.
    if (last != '\n') {
        bytes += '\n';
    }
    bytes += line;
    WriteAll(fd, bytes);
    if (flushed && ::fdatasync(fd) != 0) {
        Fail();
    }
}

void PosixFileStore::Replace(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, true, false);
}

void PosixFileStore::ReplaceUnflushed(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, false, false);
}

void PosixFileStore::ReplaceOwnerOnly(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, true, true);
}

void PosixFileStore::Replace(const std::string& path, std::string_view bytes, bool flushed,
                             bool ownerOnly) {
    const std::string target = ResolvedTarget(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        CheckRegular(existing);
        // The save fails as opening the file for writing would: a read-only file stays.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            Fail();
        }
    }
    // The process-wide umask is never changed to learn it (other threads make files too): a
    // new file is opened with its mode and the system narrows it.
    std::string name;
    const int fd = MakeTemporary(TemporaryOf(target).Prefix(), ownerOnly ? 0600 : 0666, name);
    if (fd < 0) {
        if (exists && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            WriteInPlace(target, bytes);  // the folder takes no new file; the file itself may
            return;
        }
        Fail();
    }
    TempFile temp(name, fd);
    if (exists && ::fchmod(temp.fd(), existing.st_mode & (ownerOnly ? 07700 : 07777)) != 0) {
        Fail();
    }
    WriteAll(temp.fd(), bytes);
    if (flushed && ::fdatasync(temp.fd()) != 0) {
        Fail();
    }
    temp.CloseChecked();
    if (::rename(temp.path().c_str(), target.c_str()) != 0) {
        Fail();
    }
    temp.Committed();
    if (flushed) {
        // The rename itself reaches the disk with the folder's entry.
        const std::size_t slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
}

// The device and inode change when a save renames a new file into place; the size and the two
// times, in nanoseconds, show writing in place. No value means that the file could not be
// examined.
std::optional<FileIdentity> PosixFileStore::Identity(const std::string& path) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::int64_t>(info.st_size),
                        info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
                        info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec};
}

std::unique_ptr<FileLock> PosixFileStore::Lock(const std::string& path,
                                               std::chrono::milliseconds within) {
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        Fail();
    }
    auto lock = std::make_unique<FlockLock>(fd);
    const auto end = std::chrono::steady_clock::now() + within;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return lock;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            Fail();
        }
        if (std::chrono::steady_clock::now() >= end) {
            return nullptr;
        }
        // Another process holds it for one read, change and write: a few milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void PosixFileStore::Remove(const std::string& path) {
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Fail();
    }
}

void PosixFileStore::RemoveLeftovers(const std::string& path) {
    const auto [folder, start] = TemporaryOf(ResolvedTarget(path));
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != start.size() + 6 || !name.starts_with(start) ||
            !std::all_of(name.end() - 6, name.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
            continue;
        }
        const std::string leftover = folder + std::string(name);
        struct stat info {};
        if (::lstat(leftover.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid()) {
            ::unlink(leftover.c_str());
        }
    }
    ::closedir(dir);
}

}  // namespace brine
