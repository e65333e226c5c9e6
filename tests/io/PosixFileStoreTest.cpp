#include "io/PosixFileStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace brine {
namespace {

namespace fs = std::filesystem;

struct PosixFileStoreTest : testing::Test {
    fs::path dir;
    PosixFileStore store;

    void SetUp() override {
        // One folder, even for a case of a table, whose name holds a '/'.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir = fs::temp_directory_path() /
              ("brinecount-store-" + std::to_string(::getpid()) + "-" + name);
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
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A new file takes the mode the umask leaves, learnt without changing the umask (other threads
// make files meanwhile); one for its owner only is made so, and an existing one loses its other
// readers.
TEST_F(PosixFileStoreTest, NewFilesTakeTheirModeWithoutTouchingTheUmask) {
    const mode_t before = ::umask(027);
    std::atomic<bool> changed{false};
    std::atomic<bool> done{false};
    // The umask as another thread sees it while saves run: it must never read 0.
    std::thread watcher([&] {
        while (!done) {
            const mode_t now = ::umask(027);
            if (now != 027) {
                changed = true;
            }
            ::umask(027);
        }
    });
    for (int i = 0; i < 200; ++i) {
        store.Replace(Path("shared.txt"), "x");
        store.ReplaceOwnerOnly(Path("own.ini"), "x");
        fs::remove(Path("shared.txt"));
        fs::remove(Path("own.ini"));
    }
    done = true;
    watcher.join();
    EXPECT_FALSE(changed) << "a save set the process's umask";

    const auto mode = [this](const char* name) {
        struct stat info {};
        ::stat(Path(name).c_str(), &info);
        return info.st_mode & 0777;
    };
    store.Replace(Path("shared.txt"), "x");
    EXPECT_EQ(mode("shared.txt"), 0640u);
    store.ReplaceOwnerOnly(Path("own.ini"), "x");
    EXPECT_EQ(mode("own.ini"), 0600u);
    ::chmod(Path("own.ini").c_str(), 0644);
    store.ReplaceOwnerOnly(Path("own.ini"), "y");
    EXPECT_EQ(mode("own.ini"), 0600u);
    ::umask(before);
}

// The lock is one process's at a time: another's try waits and, past its time, gives up.
TEST_F(PosixFileStoreTest, ALockIsOneProcesssAtATime) {
    const std::string lockFile = Path("settings.lock");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        PosixFileStore other;
        const auto held = other.Lock(lockFile, std::chrono::milliseconds(0));
        const char byte = held ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        ::usleep(400 * 1000);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    EXPECT_EQ(store.Lock(lockFile, std::chrono::milliseconds(50)), nullptr) << "held by the child";
    EXPECT_NE(store.Lock(lockFile, std::chrono::milliseconds(5000)), nullptr)
        << "had once the child let go";
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    struct stat info {};
    ASSERT_EQ(::stat(lockFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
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

// A process killed at a random moment while saving leaves the old or the new file, never part.
TEST_F(PosixFileStoreTest, ACrashMidSaveLeavesAWholeFile) {
    const std::string file = Path("KeelData.txt");
    const std::string a(200000, 'a');
    const std::string b(200000, 'b');
    store.Replace(file, a);
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PosixFileStore saver;
            for (int i = 0;; ++i) {
                saver.Replace(file, i % 2 ? a : b);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(500, 20000)(random));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string bytes = store.Read(file);
        ASSERT_TRUE(bytes == a || bytes == b)
            << "round " << round << ": " << bytes.size() << " bytes";
    }
}

// What a special file does to the store, run in a child process that is killed after 3 s: a
// hang fails its row instead of the suite. The child exits 0 when the store refused with
// "not a regular file" and left the special file as it was.
struct SpecialCase {
    const char* name;
    // Makes the special file (or a link to one) in the folder and returns the path to use.
    std::function<std::string(const fs::path& dir)> make;
    bool replace;  // else read
};

class SpecialFiles : public PosixFileStoreTest, public testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialFiles, AreRefusedWithoutBlockingAndNeverReplaced) {
    const std::string path = GetParam().make(dir);
    const auto kindOf = [](const std::string& p) {
        struct stat info {};
        return ::stat(p.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
    };
    const mode_t kindBefore = kindOf(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            if (GetParam().replace) {
                store.Replace(path, "saved\r\n");
            } else {
                store.Read(path);
            }
        } catch (const FileStoreError& error) {
            ::_exit(std::string(error.what()) == "not a regular file" ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = -1;
    for (int waited = 0; waited < 300 && ::waitpid(child, &status, WNOHANG) == 0; ++waited) {
        ::usleep(10000);
    }
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the store hung on " << path;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "exit " << WEXITSTATUS(status) << " (1: no error, 2: another error)";
    EXPECT_EQ(kindOf(path), kindBefore);
}

std::string Fifo(const fs::path& dir) {
    const std::string fifo = (dir / "fifo").string();
    ::mkfifo(fifo.c_str(), 0600);
    return fifo;
}

std::string LinkTo(const fs::path& dir, const std::string& target) {
    const fs::path link = dir / "KeelData.txt";
    fs::create_symlink(target, link);
    return link.string();
}

INSTANTIATE_TEST_SUITE_P(
    Store, SpecialFiles,
    testing::Values(SpecialCase{"fifo_read", Fifo, false},
                    SpecialCase{"link_to_fifo_read",
                                [](const fs::path& d) { return LinkTo(d, Fifo(d)); }, false},
                    SpecialCase{"link_to_dev_zero_read",
                                [](const fs::path& d) { return LinkTo(d, "/dev/zero"); }, false},
                    SpecialCase{"fifo_replace", Fifo, true},
                    SpecialCase{"link_to_dev_null_replace",
                                [](const fs::path& d) { return LinkTo(d, "/dev/null"); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brine
