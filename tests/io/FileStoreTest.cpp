// The file store of the system the tests are built for, on its real disk: the same cases on
// Linux and (under Wine) on Windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "io/NativeFileStore.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace brine {
namespace {

namespace fs = std::filesystem;

struct FileStoreTest : testing::Test {
    fs::path dir;
    NativeFileStore store;

    void SetUp() override {
        // One folder, even for a case of a table, whose name holds a '/'.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir = fs::temp_directory_path() /
              ("brinecount-store-" + std::to_string(std::random_device{}()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(dir, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(dir, ignored);
    }
    static fs::path FromUtf8(const std::string& name) {
        return fs::path(std::u8string(name.begin(), name.end()));
    }
    // Paths as the core holds them: UTF-8, with the system's separator.
    std::string Utf8Path(const std::string& name) const {
        const std::u8string text = (dir / FromUtf8(name)).u8string();
        return std::string(text.begin(), text.end());
    }
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
};

struct BytesCase {
    const char* name;
    std::string bytes;
};

class StoredBytes : public FileStoreTest, public testing::WithParamInterface<BytesCase> {};

// No text mode anywhere: CR LF stays CR LF, Ctrl-Z ends nothing, NUL and 8-bit bytes pass.
TEST_P(StoredBytes, AreReadBackExactly) {
    const std::string file = Utf8Path("KeelData.txt");
    store.Replace(file, "an older, longer content\r\n\r\n");
    store.Replace(file, GetParam().bytes);
    EXPECT_EQ(store.Read(file), GetParam().bytes);
    EXPECT_TRUE(store.Exists(file));
    EXPECT_EQ(FilesInDir(), 1u);  // no temporary file left beside it
    store.ReplaceUnflushed(file, GetParam().bytes + "+");
    EXPECT_EQ(store.Read(file), GetParam().bytes + "+");
    EXPECT_EQ(FilesInDir(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Store, StoredBytes,
    testing::Values(BytesCase{"Empty", ""}, BytesCase{"CrLf", "==HomeDmg==\r\n5000000\r\n"},
                    BytesCase{"LoneCrAndLf", "a\rb\nc\r"},
                    BytesCase{"CtrlZ", std::string("before\x1a"
                                                   "after\r\n")},
                    BytesCase{"NulAndHighBytes", std::string("\0\xff\xe9\x80", 4)},
                    BytesCase{"Large", std::string(300000, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStoreTest, MissingFilesFailWithTheReason) {
    EXPECT_FALSE(store.Exists(Utf8Path("none")));
    EXPECT_FALSE(store.Exists(Utf8Path("")));  // a folder is no file
    try {
        store.Read(Utf8Path("none"));
        FAIL() << "no error";
    } catch (const FileStoreError& error) {
        EXPECT_TRUE(error.Missing());
        EXPECT_NE(std::string(error.what()), "");
    }
    EXPECT_THROW(store.Replace(Utf8Path("no/folder"), "x"), FileStoreError);
    try {
        store.Read(dir.string());
        FAIL() << "no error";
    } catch (const FileStoreError& error) {
        EXPECT_STREQ(error.what(), "not a regular file");
    }
}

// A folder name in any script, and a portrait name taken from Config.txt in Windows-1252.
TEST_F(FileStoreTest, NamesOutsideAsciiReachTheirFiles) {
    const std::string folder = "Bateaux \xc3\xa9t\xc3\xa9 \xe6\xb5\xb7";  // UTF-8
    fs::create_directories(dir / FromUtf8(folder));
    const std::string utf8 = Utf8Path(folder + "/KeelData.txt");
    store.Replace(utf8, "saved");
    EXPECT_EQ(store.Read(utf8), "saved");
#ifdef _WIN32
    std::ofstream(dir / FromUtf8("br\xc3\xa9sil.png"), std::ios::binary) << "picture";
    EXPECT_EQ(store.Read(Utf8Path("") + "br\xe9sil.png"), "picture");  // Windows-1252 é
#endif
}

// Each file call takes the whole path, in the system's long form where it has one: a working
// folder deeper than 260 characters works wherever the current folder is.
TEST_F(FileStoreTest, AFolderBeyond260CharactersIsReached) {
    std::vector<std::string> folders{"deep"};
    for (int part = 0; part < 8; ++part) {
        folders.push_back(folders.back() + "/a-folder-name-of-forty-characters-" +
                          std::to_string(part) + "-----");
    }
    const std::string& deep = folders.back();
    // The test's own calls need the long form too.
#ifdef _WIN32
    const auto whole = [this](const std::string& name) {
        return fs::path(L"\\\\?\\" + (dir / FromUtf8(name)).make_preferred().wstring());
    };
#else
    const auto whole = [this](const std::string& name) { return dir / FromUtf8(name); };
#endif
    fs::create_directories(whole(deep));
    const std::string file = Utf8Path(deep + "/KeelData.txt");
    ASSERT_GT(file.size(), 300u);
    store.Replace(file, "saved\r\n");
    EXPECT_EQ(store.Read(file), "saved\r\n");
    EXPECT_TRUE(store.Identity(file).has_value());
    const std::string battles = Utf8Path(deep + "/battles.jsonl");
    store.AppendLine(battles, "{}");
    EXPECT_TRUE(store.Exists(battles));
    fs::remove(whole(deep + "/KeelData.txt"));
    fs::remove(whole(deep + "/battles.jsonl"));
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        fs::remove(whole(*folder));
    }
}

TEST_F(FileStoreTest, AFileBeyondTheLimitIsRefusedUnread) {
    const std::string file = Utf8Path("KeelData.txt");
    fs::resize_file((std::ofstream(dir / "KeelData.txt"), dir / "KeelData.txt"), kLargestFileBytes);
    EXPECT_EQ(store.Read(file).size(), static_cast<std::size_t>(kLargestFileBytes));
    fs::resize_file(dir / "KeelData.txt", 100 * kLargestFileBytes);
    try {
        store.Read(file);
        FAIL() << "no error";
    } catch (const FileStoreError& error) {
        EXPECT_STREQ(error.what(), "larger than 1 MiB, the most Brinecount reads");
    }
}

TEST_F(FileStoreTest, AReadOnlyFileIsNeitherReplacedNorChanged) {
#ifndef _WIN32
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root may write any file; the window tests check this as another user";
    }
#endif
    const std::string file = Utf8Path("KeelData.txt");
    store.Replace(file, "old");
    fs::permissions(dir / "KeelData.txt",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_THROW(store.Replace(file, "new"), FileStoreError);
    EXPECT_EQ(store.Read(file), "old");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(FileStoreTest, LeftoversOfCutShortSavesAreRemovedAndNothingElse) {
    const std::vector<std::string> removed = {".KeelData.txt.Ab12Cd", ".KeelData.txt.zzzzzz"};
    const std::vector<std::string> kept = {
        "KeelData.txt",         ".KeelData.txt.Ab12C", ".KeelData.txt.Ab12Cd.bak",
        ".KeelData.txt.Ab-2Cd", ".KeelMsg.txt.Ab12Cd", "KeelData.txt.Ab12Cd"};
    for (const auto& names : {removed, kept}) {
        for (const std::string& name : names) {
            std::ofstream(dir / name) << "x";
        }
    }
    store.RemoveLeftovers(Utf8Path("KeelData.txt"));
    for (const std::string& name : removed) {
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
}

TEST_F(FileStoreTest, IdentityChangesWithTheFile) {
    const std::string file = Utf8Path("KeelData.txt");
    store.Replace(file, "a");
    const auto first = store.Identity(file);
    ASSERT_TRUE(first);
    // Nanoseconds since 1970, as the tool's clock counts: a file just written is not old.
    const auto age = std::chrono::system_clock::now() -
                     std::chrono::system_clock::time_point(
                         std::chrono::duration_cast<std::chrono::system_clock::duration>(
                             std::chrono::nanoseconds(first->modifiedNs)));
    EXPECT_LT(std::chrono::abs(age), std::chrono::minutes(5));
    EXPECT_EQ(store.Identity(file), first);
    store.Replace(file, "b");  // a new file in its place
    EXPECT_NE(store.Identity(file), first);
    EXPECT_FALSE(store.Identity(Utf8Path("none")));
}

}  // namespace
}  // namespace brine
