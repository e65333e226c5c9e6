// The player's settings file on Windows: an INI file in %APPDATA%\Brinecount (brinecount.ini)
// with the sections and keys the Linux file has, never the data file.
#pragma once

#include <string>

#include "shell/SettingsStore.h"

namespace brine {

class WindowsSettingsStore : public SettingsStore {
  public:
    WindowsSettingsStore();

    std::optional<std::string> Read(std::string_view group, std::string_view key) const override;
    void Write(std::string_view group, std::string_view key, const std::string& text) override;
    void Remove(std::string_view group, std::string_view key) override;
    std::string Where() const override;

  private:
    std::wstring file_;  // empty without %APPDATA%: nothing is kept
};

}  // namespace brine
