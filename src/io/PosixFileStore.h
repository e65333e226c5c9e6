// The real file system: reads with read(2), saves through a temporary file and rename(2).
// Locks are flock(2)s on a lock file. Temporary files are named "." + the file's name + "." + six
// letters or digits.
#pragma once

#include "io/FileStore.h"

namespace brine {

class PosixFileStore : public FileStore {
  public:
    bool Exists(const std::string& path) const override;
    std::string Read(const std::string& path,
                     std::int64_t largest = kLargestFileBytes) const override;
    void AppendLine(const std::string& path, std::string_view line) override;
    void AppendLineUnflushed(const std::string& path, std::string_view line) override;
    void Replace(const std::string& path, std::string_view bytes) override;
    void ReplaceUnflushed(const std::string& path, std::string_view bytes) override;
    void ReplaceOwnerOnly(const std::string& path, std::string_view bytes) override;
    std::unique_ptr<FileLock> Lock(const std::string& path,
                                   std::chrono::milliseconds within) override;
    std::optional<FileIdentity> Identity(const std::string& path) const override;
    void RemoveLeftovers(const std::string& path) override;
    void Remove(const std::string& path) override;

  private:
    void Replace(const std::string& path, std::string_view bytes, bool flushed, bool ownerOnly);
    void AppendLine(const std::string& path, std::string_view line, bool flushed);
};

}  // namespace brine
