/*
 * Finds the player's data folder, creates it when needed and copies the installed sample into it
 * while Config.txt is absent.
 */
#include "app/PlayerFolder.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace brine {

namespace {

namespace fs = std::filesystem;

// Where the package put the sample: beside the program's own prefix, wherever it was
// installed.
fs::path InstalledSample() {
    // With the program in /usr/bin this is /usr/bin/../share/brinecount/sample.
    return fs::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "share" /
           "brinecount" / "sample";
}

// A relative XDG_DATA_HOME counts as unset. Without HOME as well, the result is /.local/share.
fs::path DataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return dataHome;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : "/") / ".local" / "share";
}

}  // namespace

std::optional<std::string> PlayerFolder::Prepare(std::string& error) {
    const fs::path folder = DataHome() / "brinecount";
    std::error_code failed;
    fs::create_directories(folder, failed);
    if (failed) {
        error = "cannot create " + folder.string() + " (" + failed.message() + ")";
        return std::nullopt;
    }
    if (!fs::exists(folder / "Config.txt")) {
        const fs::path sample = InstalledSample();
        for (const char* part : {"Config.txt", "images"}) {
            // The recursive option is needed for the images folder; skip_existing keeps files the
            // player already has there.
            fs::copy(sample / part, folder / part,
                     fs::copy_options::recursive | fs::copy_options::skip_existing, failed);
            if (failed) {
                // The normal form takes the ".." out of the path shown to the player.
                error = "cannot copy the sample fleet from " + sample.lexically_normal().string() +
                        " (" + failed.message() + ")";
                return std::nullopt;
            }
        }
    }
    return folder.string();
}

}  // namespace brine
