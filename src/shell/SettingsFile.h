// The player's settings file, read and written the same way on every system: an INI file of
// [group] sections and key=value lines. A value is written as it is unless it needs quotes: one
// with a quote, a backslash, ';', '#', ',', '=', a control character, or a space at either
// end is written in double quotes, with \" \\ and \xHH inside. Reading takes a quoted value
// back exactly and an unquoted one as it stands, so a file typed by hand reads as it looks.
// Group and key names match in any letter case. Every other line and byte of the file is
// kept; each write replaces the whole file at once, for its owner only, under a lock on a lock
// file beside it, so that two processes changing it never lose each other's change.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "io/FileStore.h"
#include "io/PlayerPlaces.h"
#include "shell/SettingsStore.h"

namespace brine {

class SettingsFile : public SettingsStore {
  public:
    // `path` "" keeps nothing: every key reads as not set and writes are left out. A new file
    // ends its lines with `lineBreak`.
    SettingsFile(FileStore& store, std::string path, std::string_view lineBreak = "\n")
        : store_(store), path_(std::move(path)), lineBreak_(lineBreak) {}

    // Another process holds the lock no longer than one read, change and write; past this the
    // write fails rather than hold the window.
    static constexpr std::chrono::milliseconds kLockWait{1000};

    using SettingsStore::Write;
    std::optional<std::string> Read(std::string_view group, std::string_view key) const override;
    // A write that fails leaves the file as it was.
    std::optional<std::string> Write(std::string_view group, std::string_view key,
                                     const std::optional<std::string>& text,
                                     Unkept unkept) override;
    std::string Where() const override { return path_; }

    // The line that holds a value, as Write writes it.
    static std::string LineOf(std::string_view key, std::string_view value);
    // The value a line's text after its '=' holds.
    static std::string ValueOf(std::string_view written);

  private:
    FileStore& store_;
    std::string path_;
    std::string lineBreak_;

    // Values the file could not take, held for this run.
    struct Held {
        std::string group, key;
        std::optional<std::string> value;
    };
    std::vector<Held> held_;

    std::string Text() const;
    // Sets (or, with no value, removes) the key's line and writes the file.
    void Change(std::string_view group, std::string_view key, const std::string* value);
};

// Where the settings file lies among the player's places; "" when its folder cannot be made.
std::string SettingsPathIn(PlayerPlaces& places);

}  // namespace brine
