// Where the player's settings are kept, as texts by group and key: an INI file in the player's
// configuration folder on every system, so one can be copied between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brine {

// What a write that the file could not take leaves: the value for the rest of this run (a
// player's choice holds while the tally runs), or nothing at all (a secret that is not kept
// must not seem to be in force).
enum class Unkept { HoldsForTheRun, Dropped };

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // None when the key is not set.
    virtual std::optional<std::string> Read(std::string_view group, std::string_view key) const = 0;
    // Sets the key, or with no text removes it. None when the file took it, else why not.
    virtual std::optional<std::string> Write(std::string_view group, std::string_view key,
                                             const std::optional<std::string>& text,
                                             Unkept unkept) = 0;
    // A value set, or a key removed, holding for this run what the file cannot take.
    std::optional<std::string> Write(std::string_view group, std::string_view key,
                                     const std::string& text) {
        return Write(group, key, std::optional<std::string>(text), Unkept::HoldsForTheRun);
    }
    std::optional<std::string> Remove(std::string_view group, std::string_view key) {
        return Write(group, key, std::nullopt, Unkept::HoldsForTheRun);
    }
    // The settings file's path, for the player.
    virtual std::string Where() const = 0;
};

}  // namespace brine
