// A settings file kept in memory, by "group/key"; its writes can be made to fail.
#pragma once

#include <map>

#include "shell/SettingsStore.h"

namespace brine::test {

// Read and Write share one flat map whose key is the group and the key joined by a slash. A value
// that was never written, or was erased, reads as nullopt, whereas an empty string that was
// written reads back as an empty string.
class MemorySettingsStore : public SettingsStore {
  public:
    std::map<std::string, std::string> values;
    bool failing = false;  // every write fails, as a read-only file's would

    std::optional<std::string> Read(std::string_view group, std::string_view key) const override {
        const auto value = values.find(Name(group, key));
        return value == values.end() ? std::nullopt : std::optional<std::string>(value->second);
    }
    std::optional<std::string> Write(std::string_view group, std::string_view key,
                                     const std::optional<std::string>& text,
                                     Unkept unkept) override {
        // With failing set, the unkept argument decides what later reads see. Dropped leaves the
        // map untouched; otherwise the change is made in memory and the error is still returned,
        // so after a failed write of "1" over "0" Read gives "1".
        if (failing && unkept == Unkept::Dropped) {
            return "Read-only file system";
        }
        if (text) {
            values[Name(group, key)] = *text;
        } else {
            // No text means removal; erasing a name that is absent does nothing.
            values.erase(Name(group, key));
        }
        return failing ? std::optional<std::string>("Read-only file system") : std::nullopt;
    }
    std::string Where() const override { return "memory.ini"; }

  private:
    static std::string Name(std::string_view group, std::string_view key) {
        return std::string(group) + "/" + std::string(key);
    }
};

}  // namespace brine::test
