#include "app/PrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "io/PlayerPlaces.h"

namespace brine {

namespace {

// The folder, made when missing; none, with the reason, unless it is a folder (not a link)
// of this user's that nobody else may enter.
std::optional<std::string> Private(const std::string& folder, std::string& error) {
    // The socket's name is its path, at most 107 bytes: the folder, the key and ".sock".
    constexpr std::size_t kLongestFolder = 107 - 1 - 16 - 5;
    if (folder.size() > kLongestFolder) {
        error = folder + " is too long a path for the command socket";
        return std::nullopt;
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create " + folder + " (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        error = "cannot open " + folder + " (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        error = folder + " is not a folder private to this user";
        return std::nullopt;
    }
    return folder;
}

}  // namespace

std::optional<std::string> PrivateFolder::Open(std::string& error) {
    std::string runtimeWhy;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        if (auto folder = Private(std::string(runtime) + "/brinecount", runtimeWhy)) {
            return folder;
        }
        runtimeWhy += "; ";  // another user's runtime folder, kept by su or sudo: the next
    }
    std::string shared;
    if (auto folder = Private("/tmp/brinecount-" + std::to_string(::getuid()), shared)) {
        return folder;
    }
    // Another user made that name first, or made it a link: the player's own state folder,
    // which nobody else can make, holds the guard instead.
    std::string why;
    NativePlayerPlaces places;
    const std::optional<std::string> state = places.StateFolder(why);
    if (state) {
        if (auto folder = Private(*state + "/run", why)) {
            return folder;
        }
    }
    error = runtimeWhy + shared + "; " + why;
    return std::nullopt;
}

}  // namespace brine
