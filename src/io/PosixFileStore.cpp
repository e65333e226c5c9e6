#include "io/PosixFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace brine {

namespace {

[[noreturn]] void Fail() {
    throw FileStoreError(std::strerror(errno),
                         errno == ENOENT || errno == ENOTDIR || errno == EISDIR);
}

// Closes a descriptor when the scope ends, and removes a temporary file left unfinished.
class TempFile {
  public:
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
    if (::realpath(path.c_str(), resolved) != nullptr) {
        return resolved;
    }
    return path;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool PosixFileStore::Exists(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string PosixFileStore::Read(const std::string& path) const {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail();
    }
    std::string bytes;
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            errno = error;
            Fail();
        }
        if (got == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

void PosixFileStore::Replace(const std::string& path, std::string_view bytes) {
    const std::string target = ResolvedTarget(path);
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        Fail();
    }
    TempFile temp(pattern, fd);

    struct stat existing {};
    const mode_t mode =
        ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
    if (::fchmod(temp.fd(), mode) != 0) {
        Fail();
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(temp.fd(), bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail();
        }
        written += static_cast<std::size_t>(put);
    }
    if (::fdatasync(temp.fd()) != 0) {
        Fail();
    }
    temp.CloseChecked();
    if (::rename(temp.path().c_str(), target.c_str()) != 0) {
        Fail();
    }
    temp.Committed();
}

}  // namespace brine
