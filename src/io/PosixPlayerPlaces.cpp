#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "io/PlayerPlaces.h"

namespace brine {

namespace {

// An XDG base folder; a relative value is invalid and ignored, as the XDG rules say.
std::string BaseFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + underHome;
}

// Makes each missing folder of the path; the last one only its owner may enter.
std::optional<std::string> MadeFolder(const std::string& path, bool ownerOnly, std::string& error) {
    // The search starts at 1 to pass over the leading slash: "/home/u/x" makes "/home", "/home/u"
    // and then, with no slash left, the whole path.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        const bool last = slash == std::string::npos;
        if (::mkdir(part.c_str(), last && ownerOnly ? 0700 : 0755) != 0 && errno != EEXIST) {
            error = "cannot create " + part + " (" + std::strerror(errno) + ")";
            return std::nullopt;
        }
        if (last) {
            break;
        }
    }
    // mkdir leaves the mode of an existing folder as it was, so it is set again here.
    if (ownerOnly) {
        ::chmod(path.c_str(), 0700);
    }
    return path;
}

}  // namespace

std::optional<std::string> NativePlayerPlaces::StateFolder(std::string& error) {
    return MadeFolder(BaseFolder("XDG_STATE_HOME", "/.local/state") + "/brinecount", true, error);
}

std::optional<std::string> NativePlayerPlaces::DataFolder(std::string& error) {
    return MadeFolder(BaseFolder("XDG_DATA_HOME", "/.local/share") + "/brinecount", false, error);
}

std::optional<std::string> NativePlayerPlaces::ConfigFolder(std::string& error) {
    // The settings hold the feed's secret: only their owner may read them.
    return MadeFolder(BaseFolder("XDG_CONFIG_HOME", "/.config") + "/brinecount", true, error);
}

std::optional<std::string> NativePlayerPlaces::PlayerFolder(std::string& error) {
    return DataFolder(error);
}

std::string NativePlayerPlaces::UnwritableFolderAdvice() const {
    // Names the folder DataFolder falls back on, so the two must change together.
    return "Brinecount cannot write in this folder. Start it in a folder you may write, or from "
           "your desktop's menu, which works in ~/.local/share/brinecount.";
}

}  // namespace brine
