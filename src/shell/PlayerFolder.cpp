/*
 * Asks PlayerPlaces for the player's folder and fills it from the sample when it holds no
 * Config.txt. File system errors come back as codes and leave as a text in `error`, not as
 * exceptions.
 */
#include "shell/PlayerFolder.h"

#include <filesystem>
#include <system_error>

namespace brine {

namespace {

namespace fs = std::filesystem;

// The char8_t string makes the path read the bytes as UTF-8; a plain std::string would be taken in
// the platform's narrow encoding, a code page on Windows.
fs::path PathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string TextOf(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

std::optional<std::string> PreparePlayerFolder(PlayerPlaces& places, const std::string& sample,
                                               std::string& error) {
    const std::optional<std::string> folder = places.PlayerFolder(error);
    if (!folder) {
        return std::nullopt;
    }
    const fs::path own = PathOf(*folder);
    std::error_code failed;
    // A check that fails counts as absent, and the copy below then reports the trouble.
    if (fs::exists(own / "Config.txt", failed)) {
        return folder;
    }
    for (const char* part : {"Config.txt", "images"}) {
        fs::copy(PathOf(sample) / part, own / part,
                 fs::copy_options::recursive | fs::copy_options::skip_existing, failed);
        if (failed) {
            error = "cannot copy the sample fleet from " +
                    TextOf(PathOf(sample).lexically_normal()) + " (" + failed.message() + ")";
            return std::nullopt;
        }
    }
    return folder;
}

}  // namespace brine
