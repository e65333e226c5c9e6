// Where the player's settings are kept, as texts by group and key: QSettings' INI file on Linux,
// an INI file in %APPDATA%\Brinecount on Windows. Both write the same file, so one can be copied
// between the two.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brine {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // None when the key is not set.
    virtual std::optional<std::string> Read(std::string_view group, std::string_view key) const = 0;
    virtual void Write(std::string_view group, std::string_view key, const std::string& text) = 0;
    virtual void Remove(std::string_view group, std::string_view key) = 0;
    // The settings file's path, for the player.
    virtual std::string Where() const = 0;
};

}  // namespace brine
