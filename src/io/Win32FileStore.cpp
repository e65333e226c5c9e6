/*
 * Reads, appends to, replaces, locks and removes files through the Win32 API. Paths pass through
 * LongPath first, and most failures leave as a FileStoreError. A save writes a temporary file
 * beside the target and moves it over the target; if the folder refuses the new file, an existing
 * target is overwritten in place. Open files belong to Handle or HandleLock, whose destructors
 * close them, also when an exception passes through.
 */
#include "io/Win32FileStore.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "io/TemporaryName.h"
#include "text/WideText.h"

namespace brine {

namespace {

// The default argument reads the last error at the call itself, before a destructor can run and
// change it. The flag is true only when the file or a folder on its way is missing.
[[noreturn]] void Fail(DWORD code = ::GetLastError()) {
    throw FileStoreError(SystemMessage(code),
                         code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND);
}

// Closes a handle when the scope ends.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    // A copy would close the same handle twice.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    // Closes now and reports a failure, which the destructor cannot do. The handle is swapped out
    // first, so the destructor finds nothing left to close.
    bool CloseChecked() {
        const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
        return ::CloseHandle(handle) != 0;
    }

  private:
    HANDLE handle_;
};

// Opens an existing file, sharing it with every other reader and writer, and takes files on
// disk only: a folder, a pipe or a device is refused before any read.
HANDLE OpenFile(const std::wstring& path, DWORD access) {
    // CreateFileW would refuse a folder with a bare access error, so this asks first for a clearer
    // message. If the attributes cannot be read, the open below decides and supplies the error.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw FileStoreError("not a regular file");
    }
    const HANDLE handle =
        ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        Fail();
    }
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        throw FileStoreError("not a regular file");
    }
    return handle;
}

void WriteAll(HANDLE handle, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // WriteFile counts in 32 bits, so the bytes go in pieces of at most 1 MiB. The position
        // moves by what was really written, so a short write carries on from there.
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 20));
        DWORD put = 0;
        if (!::WriteFile(handle, bytes.data() + written, chunk, &put, nullptr)) {
            Fail();
        }
        written += put;
    }
}

// "d\log.txt" gives the folder "d\" and the start ".log.txt.". Replace and RemoveLeftovers both
// build on this, so the names one makes are the names the other looks for.
TemporaryName<wchar_t> TemporaryOf(const std::wstring& target) {
    return TemporaryNameOf<wchar_t>(target, L"\\/");
}

// Not atomic: a reader may meet the file half-written, which a folder without room for a
// temporary file leaves as the only way to save.
void WriteInPlace(const std::wstring& target, std::string_view bytes) {
    Handle file(OpenFile(target, GENERIC_WRITE));
    WriteAll(file.get(), bytes);
    // Writing began at offset 0, so the old tail must be cut: 40 bytes over a file of 100 would
    // leave 60 old ones. This path flushes even for an unflushed save.
    if (!::SetEndOfFile(file.get()) || !::FlushFileBuffers(file.get())) {
        Fail();
    }
}

// Nanoseconds since 1970, as the clock the tool compares them with counts. A FILETIME counts
// 100 ns ticks since 1601, which in nanoseconds would not even fit 64 bits.
std::int64_t Nanoseconds(const FILETIME& time) {
    constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
    // Joined as unsigned halves, so a set top bit in the low half cannot spread into the high one.
    const std::int64_t ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    // One second past 1970 is 116444736010000000 ticks; less the offset that is 10000000, and
    // times 100 it is 1000000000 ns. The subtraction must come first to avoid the overflow.
    return (ticks - kTicksFrom1601To1970) * 100;
}

}  // namespace

// False for a folder, and also when the attributes cannot be read for whatever reason.
bool Win32FileStore::Exists(const std::string& path) const {
    const DWORD attributes = ::GetFileAttributesW(LongPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string Win32FileStore::Read(const std::string& path, std::int64_t largest) const {
    Handle file(OpenFile(LongPath(path), GENERIC_READ));
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size)) {
        Fail();
    }
    // Checked before the reserve below, so a file over the limit costs no memory.
    if (size.QuadPart > largest) {
        throw FileStoreError(TooLargeText(largest));
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char chunk[16384];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) {
            Fail();
        }
        // A successful read of no bytes is the end of the file; the size asked for earlier only
        // serves the limit and the reserve.
        if (got == 0) {
            break;
        }
        bytes.append(chunk, got);
        if (bytes.size() > static_cast<std::size_t>(largest)) {
            throw FileStoreError(TooLargeText(largest));  // it grew while being read
        }
    }
    return bytes;
}

void Win32FileStore::AppendLine(const std::string& path, std::string_view line) {
    AppendLine(path, line, true);
}

void Win32FileStore::AppendLineUnflushed(const std::string& path, std::string_view line) {
    AppendLine(path, line, false);
}

void Win32FileStore::AppendLine(const std::string& path, std::string_view line, bool flushed) {
    // Others may read meanwhile, but this open fails while another handle can write, and no other
    // can open for writing until this one closes. FILE_APPEND_DATA without general write access
    // puts the write at the end of the file, wherever reading the last byte left the pointer.
    const HANDLE handle =
        ::CreateFileW(LongPath(path).c_str(), GENERIC_READ | FILE_APPEND_DATA, FILE_SHARE_READ,
                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        Fail();
    }
    Handle file(handle);
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        throw FileStoreError("not a regular file");
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle, &size)) {
        Fail();
    }
    std::string bytes;
    if (size.QuadPart > 0) {
        LARGE_INTEGER at{};
        at.QuadPart = size.QuadPart - 1;
        char last = 0;
        DWORD got = 0;
        if (!::SetFilePointerEx(handle, at, nullptr, FILE_BEGIN) ||
            !::ReadFile(handle, &last, 1, &got, nullptr) || got != 1) {
            Fail();
        }
        // Keeps the new line from joining an unfinished one: "ab" followed by "cd" becomes
        // "ab\ncd". An empty file gets no separator, and nothing is added after the line itself.
        if (last != '\n') {
            bytes += "\n";
        }
    }
    bytes += line;
    // Separator and line go out in a single write, and a short write counts as a failure.
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size() || (flushed && !::FlushFileBuffers(handle))) {
        Fail();
    }
}

void Win32FileStore::Replace(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, true);
}

void Win32FileStore::ReplaceUnflushed(const std::string& path, std::string_view bytes) {
    Replace(path, bytes, false);
}

void Win32FileStore::Replace(const std::string& path, std::string_view bytes, bool flushed) {
    const std::wstring target = LongPath(path);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw FileStoreError("not a regular file");
    }
    // The save fails as opening the file for writing would: a read-only file stays.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        Fail(ERROR_ACCESS_DENIED);
    }
    const std::wstring prefix = TemporaryOf(target).Prefix();
    std::wstring temporary;
    HANDLE handle = INVALID_HANDLE_VALUE;
    // CREATE_NEW refuses a name already taken, so no existing file is overwritten here. Only that
    // error earns a new name, ten tries at most. Share mode 0 keeps others from opening the
    // half-written file.
    for (int attempt = 0; attempt < 10 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = prefix + RandomTemporarySuffix<wchar_t>();
        handle = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    if (handle == INVALID_HANDLE_VALUE) {
        // Taken before any other call can change it. After ten taken names it is
        // ERROR_FILE_EXISTS, and the save fails.
        const DWORD code = ::GetLastError();
        if (exists && code == ERROR_ACCESS_DENIED) {
            WriteInPlace(target, bytes);  // the folder takes no new file; the file itself may
            return;
        }
        Fail(code);
    }
    Handle file(handle);
    bool committed = false;
    struct Cleanup {
        const std::wstring& name;
        const bool& committed;
        ~Cleanup() {
            if (!committed) {
                ::DeleteFileW(name.c_str());
            }
        }
    } cleanup{temporary, committed};
    WriteAll(file.get(), bytes);
    // Before the move, or after a power cut the target's name could stand for bytes that never
    // reached the disk.
    if (flushed && !::FlushFileBuffers(file.get())) {
        Fail();
    }
    // The handle shares nothing, so the move below would fail while it is open.
    if (!file.CloseChecked()) {
        Fail();
    }
    // The temporary file lies in the target's own folder, so this is a rename and not a copy
    // between volumes. A flushed save also waits until the move itself is on disk.
    if (!::MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | (flushed ? MOVEFILE_WRITE_THROUGH : 0))) {
        Fail();
    }
    committed = true;
}

// From an open handle: the directory entry's copy of the size and times may lag while another
// program writes. The volume's serial number is not asked for: it would cost a volume query at
// every poll, and a replacement changes the change time anyway.
std::optional<FileIdentity> Win32FileStore::Identity(const std::string& path) const {
    // Asking for attributes alone succeeds even while another program holds the file without
    // sharing it. A folder gives nullopt, as CreateFileW opens one only with the backup flag.
    const HANDLE handle = ::CreateFileW(LongPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    Handle file(handle);
    FILE_BASIC_INFO times{};
    FILE_STANDARD_INFO size{};
    if (!::GetFileInformationByHandleEx(file.get(), FileBasicInfo, &times, sizeof times) ||
        !::GetFileInformationByHandleEx(file.get(), FileStandardInfo, &size, sizeof size)) {
        return std::nullopt;
    }
    const auto asFileTime = [](const LARGE_INTEGER& t) {
        // Low 32 bits first, then the high ones; Nanoseconds joins them again.
        return FILETIME{static_cast<DWORD>(t.QuadPart), static_cast<DWORD>(t.QuadPart >> 32)};
    };
    // The first two fields stay 0, so a change shows only in the size, the write time or the
    // change time.
    return FileIdentity{0, 0, size.EndOfFile.QuadPart, Nanoseconds(asFileTime(times.LastWriteTime)),
                        Nanoseconds(asFileTime(times.ChangeTime))};
}

namespace {

// A lock file's handle with its first byte locked: let go when it closes.
class HandleLock : public FileLock {
  public:
    explicit HandleLock(HANDLE handle) : handle_(handle) {}
    // Windows drops a handle's locks when it closes, so no unlock call is needed. The lock file
    // itself stays on disk.
    ~HandleLock() override { ::CloseHandle(handle_); }
    HandleLock(const HandleLock&) = delete;
    HandleLock& operator=(const HandleLock&) = delete;

  private:
    HANDLE handle_;
};

}  // namespace

std::unique_ptr<FileLock> Win32FileStore::Lock(const std::string& path,
                                               std::chrono::milliseconds within) {
    const HANDLE handle = ::CreateFileW(LongPath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        Fail();
    }
    // Owns the handle before the first try, so running out of time or failing closes it too.
    auto lock = std::make_unique<HandleLock>(handle);
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(within.count());
    for (;;) {
        OVERLAPPED at{};
        // Locks byte 0 alone; a range past the end is allowed, so the lock file may stay empty.
        // The call returns at once when the byte is taken, which lets the loop keep its own time
        // limit.
        if (::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                         &at)) {
            return lock;
        }
        const DWORD code = ::GetLastError();
        if (code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING) {
            Fail(code);
        }
        // Tested after a try, so a wait of 0 still makes one attempt. Running out of time gives
        // nullptr; other failures throw.
        if (::GetTickCount64() >= end) {
            return nullptr;
        }
        // Another process holds it for one read, change and write: a few milliseconds.
        ::Sleep(5);
    }
}

void Win32FileStore::Remove(const std::string& path) {
    if (!::DeleteFileW(LongPath(path).c_str())) {
        const DWORD code = ::GetLastError();
        // A file that is already gone counts as removed.
        if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) {
            throw FileStoreError(SystemMessage(code));
        }
    }
}

// Best effort: a search or delete that fails is passed over. A temporary file that a save still
// holds open cannot be deleted and stays.
void Win32FileStore::RemoveLeftovers(const std::string& path) {
    const auto [folder, start] = TemporaryOf(LongPath(path));
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder + start + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::wstring name = found.cFileName;
        // The wildcard also finds longer names, so each one is checked again. For "log.txt" the
        // start has 9 characters: ".log.txt.a1B2c3" has 15 and is deleted, ".log.txt.old" has 12
        // and stays. The length test must come first, because the last one steps back 6 characters
        // from the end.
        if (name.size() != start.size() + 6 || name.compare(0, start.size(), start) != 0 ||
            (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
            !std::all_of(name.end() - 6, name.end(),
                         [](wchar_t c) { return c < 128 && std::isalnum(static_cast<int>(c)); })) {
            continue;
        }
        ::DeleteFileW((folder + name).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

}  // namespace brine
