// Files kept in memory, with failures and outside writers that a test can inject.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "io/FileStore.h"

namespace brine::test {

class MemoryFileStore : public FileStore {
  public:
    std::map<std::string, std::string> files;
    int failingReads = 0;   // the next n reads fail
    int failingWrites = 0;  // the next n replacements fail
    int reads = 0;
    int writes = 0;
    // Each read, replacement and append in order, as "read PATH", "replace PATH", "append PATH".
    std::vector<std::string> operations;
    // Called before each read: lets a test play another program writing meanwhile.
    std::function<void(const std::string& path)> beforeRead;
    // The change time of each file in nanoseconds of the wall clock; 0 (long ago) unless a
    // test sets it, so content a test writes counts as settled unless it says otherwise.
    std::map<std::string, std::int64_t> changedNs;

    bool Exists(const std::string& path) const override { return files.count(path) > 0; }

    std::string Read(const std::string& path,
                     std::int64_t largest = kLargestFileBytes) const override {
        auto* self = const_cast<MemoryFileStore*>(this);
        ++self->reads;
        self->operations.push_back("read " + path);
        if (beforeRead) {
            beforeRead(path);
        }
        if (self->failingReads > 0) {
            --self->failingReads;
            throw FileStoreError("Resource temporarily unavailable");
        }
        const auto file = files.find(path);
        if (file == files.end()) {
            throw FileStoreError("No such file or directory", true);
        }
        if (static_cast<std::int64_t>(file->second.size()) > largest) {
            throw FileStoreError(TooLargeText(largest));
        }
        return file->second;
    }

    int failingAppends = 0;  // the next n appends fail
    // The append or replacement of this number (from 0, as `operations` counts them) fails.
    std::optional<std::size_t> failingOperation;
    // Called before each append or replacement with its number: lets a test take the files as
    // a kill at that point would leave them.
    std::function<void(std::size_t number)> beforeOperation;

    void Operate(std::string what) {
        if (beforeOperation) {
            beforeOperation(operations.size());
        }
        operations.push_back(std::move(what));
        if (failingOperation == operations.size() - 1) {
            throw FileStoreError("Input/output error");
        }
    }

    void AppendLine(const std::string& path, std::string_view line) override {
        Operate("append " + path);
        if (failingAppends > 0) {
            --failingAppends;
            throw FileStoreError("No space left on device");
        }
        std::string& file = files[path];
        if (!file.empty() && file.back() != '\n') {
            file += '\n';
        }
        file += line;
    }

    // The content stands in for the inode, so that any change changes the identity.
    std::optional<FileIdentity> Identity(const std::string& path) const override {
        const auto file = files.find(path);
        if (file == files.end()) {
            return std::nullopt;
        }
        const auto changed = changedNs.find(path);
        const std::int64_t ns = changed == changedNs.end() ? 0 : changed->second;
        return FileIdentity{0, std::hash<std::string>{}(file->second),
                            static_cast<std::int64_t>(file->second.size()), ns, ns};
    }

    void Remove(const std::string& path) override { files.erase(path); }

    void Replace(const std::string& path, std::string_view bytes) override {
        ++writes;
        Operate("replace " + path);
        if (failingWrites > 0) {
            --failingWrites;
            throw FileStoreError("No space left on device");
        }
        files[path] = std::string(bytes);
    }
};

}  // namespace brine::test
