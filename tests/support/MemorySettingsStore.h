// A settings file kept in memory, by "group/key".
#pragma once

#include <map>

#include "shell/SettingsStore.h"

namespace brine::test {

class MemorySettingsStore : public SettingsStore {
  public:
    // Open to tests, which can fill it before the shell reads and look into it afterwards.
    std::map<std::string, std::string> values;

    std::optional<std::string> Read(std::string_view group, std::string_view key) const override {
        const auto value = values.find(Name(group, key));
        // A missing key gives nullopt, while a key stored with empty text gives an empty string;
        // callers can tell the two apart.
        return value == values.end() ? std::nullopt : std::optional<std::string>(value->second);
    }
    void Write(std::string_view group, std::string_view key, const std::string& text) override {
        values[Name(group, key)] = text;
    }
    void Remove(std::string_view group, std::string_view key) override {
        values.erase(Name(group, key));
    }
    std::string Where() const override { return "memory.ini"; }

  private:
    static std::string Name(std::string_view group, std::string_view key) {
        // Group "a" with key "b" is kept as "a/b", the form a test must use in `values`.
        return std::string(group) + "/" + std::string(key);
    }
};

}  // namespace brine::test
