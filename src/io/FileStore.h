// Whole-file reads and atomic replacements: the only way the core touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace brine {

class FileStore {
  public:
    virtual ~FileStore() = default;

    // True when a file (not a folder) of that name exists.
    virtual bool Exists(const std::string& path) const = 0;

    // The file's bytes; throws FileStoreError with the system's reason.
    virtual std::string Read(const std::string& path) const = 0;

    // Replaces the file as a whole: a reader, or a crash halfway, meets the old or the new
    // bytes, never a part. Throws FileStoreError with the system's reason.
    virtual void Replace(const std::string& path, std::string_view bytes) = 0;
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
