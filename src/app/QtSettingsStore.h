// The player's settings file on Linux: QSettings' INI file in the XDG config folder
// (~/.config/brinecount/brinecount.ini), never the data file, whose format other programs read.
#pragma once

#include <QSettings>

#include "shell/SettingsStore.h"

namespace brine {

class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();

    std::optional<std::string> Read(std::string_view group, std::string_view key) const override;
    void Write(std::string_view group, std::string_view key, const std::string& text) override;
    void Remove(std::string_view group, std::string_view key) override;
    std::string Where() const override { return settings_.fileName().toStdString(); }

  private:
    mutable QSettings settings_;
};

}  // namespace brine
