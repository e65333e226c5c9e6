#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "io/PosixFileStore.h"
#include "shell/SettingsFile.h"

namespace brine {
namespace {

namespace fs = std::filesystem;

// Two processes changing the settings at once (the window and brinecount --feed-secret, say)
// never lose each other's change: each reads, changes and replaces the file under the lock.
TEST(SettingsFileProcesses, NeverLoseEachOthersChange) {
    const fs::path dir =
        fs::temp_directory_path() / ("brinecount-settings-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "brinecount.ini").string();
    constexpr int kChanges = 150;
    const auto changeMany = [&path](const char* group) {
        PosixFileStore store;
        SettingsFile settings(store, path);
        for (int i = 1; i <= kChanges; ++i) {
            if (settings.Write(group, "n", std::to_string(i))) {
                return false;
            }
        }
        return true;
    };
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(changeMany("child") ? 0 : 1);
    }
    EXPECT_TRUE(changeMany("parent"));
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    PosixFileStore store;
    SettingsFile settings(store, path);
    EXPECT_EQ(settings.Read("parent", "n"), std::to_string(kChanges));
    EXPECT_EQ(settings.Read("child", "n"), std::to_string(kChanges));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace brine
