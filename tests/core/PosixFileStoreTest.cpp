/*
 * Exercises PosixFileStore on real files, in a directory that is made anew before each test and
 * removed after it. Replace has to swap the whole content while keeping the file's mode and any
 * symbolic link to it, and failures arrive as FileStoreError with the system's reason. The last
 * test kills a child process while it saves in a loop and then reads the file from the parent.
 */
#include "io/PosixFileStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace brine {
namespace {

namespace fs = std::filesystem;

struct PosixFileStoreTest : testing::Test {
    fs::path dir;
    PosixFileStore store;

    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's directory.
        dir = fs::temp_directory_path() /
              ("brinecount-store-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }
};

TEST_F(PosixFileStoreTest, ReplacesBytesAndKeepsPermissions) {
    const std::string file = Path("KeelData.txt");
    std::ofstream(file) << "old";
    ::chmod(file.c_str(), 0640);
    store.Replace(file, "new\r\n");
    EXPECT_EQ(store.Read(file), "new\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Exactly one entry in the directory means that no temporary file stays behind next to the
    // target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PosixFileStoreTest, SavesThroughASymbolicLinkIntoItsTarget) {
    const std::string target = Path("real.txt");
    const std::string link = Path("KeelData.txt");
    std::ofstream(target) << "old";
    fs::create_symlink(target, link);
    store.Replace(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(store.Read(target), "new");
}

TEST_F(PosixFileStoreTest, MissingFilesFailWithTheReason) {
    EXPECT_FALSE(store.Exists(Path("none")));
    EXPECT_FALSE(store.Exists(dir.string()));  // a folder is no file
    try {
        store.Read(Path("none"));
        FAIL() << "no error";
    } catch (const FileStoreError& error) {
        EXPECT_STREQ(error.what(), "No such file or directory");
    }
    // Replace does not create a missing parent folder.
    EXPECT_THROW(store.Replace(Path("no/folder"), "x"), FileStoreError);
}

// A process killed at a random moment while saving leaves the old or the new file, never part.
TEST_F(PosixFileStoreTest, ACrashMidSaveLeavesAWholeFile) {
    const std::string file = Path("KeelData.txt");
    const std::string a(200000, 'a');
    const std::string b(200000, 'b');
    store.Replace(file, a);
    // A fixed seed repeats the same delays on each run, though where in a save the kill lands
    // still varies.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PosixFileStore saver;
            // The loop has no exit, so the child never returns into the test framework or runs
            // TearDown; only the kill ends it.
            for (int i = 0;; ++i) {
                saver.Replace(file, i % 2 ? a : b);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(500, 20000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for, so no save is in progress during this read.
        const std::string bytes = store.Read(file);
        ASSERT_TRUE(bytes == a || bytes == b)
            << "round " << round << ": " << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace brine
