// The Windows file system through the wide API: reads every byte as it is (no text mode),
// saves through a temporary file, FlushFileBuffers and MoveFileExW with write-through.
// Locks are LockFileEx on a lock file. Temporary files are named "." + the file's name + "." + six
// letters or digits, as on Linux.
#pragma once

#include "io/FileStore.h"

namespace brine {

class Win32FileStore : public FileStore {
  public:
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path,
                     std::int64_t largest = kLargestFileBytes) const override;
    void AppendLine(const std::string& path, std::string_view line) override;
    void AppendLineUnflushed(const std::string& path, std::string_view line) override;
    void Replace(const std::string& path, std::string_view bytes) override;
    void ReplaceUnflushed(const std::string& path, std::string_view bytes) override;
    std::unique_ptr<FileLock> Lock(const std::string& path,
                                   std::chrono::milliseconds within) override;
    std::optional<FileIdentity> Identity(const std::string& path) const override;
    void RemoveLeftovers(const std::string& path) override;
    void Remove(const std::string& path) override;

  private:
    void Replace(const std::string& path, std::string_view bytes, bool flushed);
    void AppendLine(const std::string& path, std::string_view line, bool flushed);
};

}  // namespace brine
