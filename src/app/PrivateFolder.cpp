/*
 * Creates the private folder or accepts one already there, and gives its path out only after
 * checking its type, owner and permissions.
 */
#include "app/PrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace brine {

std::optional<std::string> PrivateFolder::Open(std::string& error) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime != nullptr && runtime[0] == '/'
                                   ? std::string(runtime) + "/brinecount"
                                   : "/tmp/brinecount-" + std::to_string(::getuid());
    // An existing folder is no error here; the checks below decide on it.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create " + folder + " (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    struct stat info {};
    // lstat does not follow a link, so a link fails the folder test below.
    if (::lstat(folder.c_str(), &info) != 0) {
        error = "cannot open " + folder + " (" + std::strerror(errno) + ")";
        return std::nullopt;
    }
    // Mode 0700 leaves 0 under the mask 077 and passes; 0750 leaves 050 and is refused.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        error = folder + " is not a folder private to this user";
        return std::nullopt;
    }
    return folder;
}

}  // namespace brine
