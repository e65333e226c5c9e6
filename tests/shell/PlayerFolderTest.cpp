/*
 * Checks that PreparePlayerFolder fills the player's folder from a sample fleet once and
 * afterwards leaves it as the player made it. Each test works on real files in a temporary folder
 * of its own.
 */
#include "shell/PlayerFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "FolderPlaces.h"

namespace brine {
namespace {

namespace fs = std::filesystem;

struct PlayerFolderTest : testing::Test {
    // The random number keeps runs at the same time from sharing a folder that TearDown deletes.
    fs::path root =
        fs::temp_directory_path() / ("brinecount-player-" + std::to_string(std::random_device{}()));
    test::FolderPlaces places;
    std::string error;

    void SetUp() override {
        fs::create_directories(root / "sample" / "images");
        Write(root / "sample" / "Config.txt", "Sloop\r\n");
        Write(root / "sample" / "images" / "sloop.png", "picture");
        Write(root / "sample" / "README", "not the fleet");
        places.player = (root / "own").string();
        // The player's folder exists but is empty, so its mere existence must not count as an
        // earlier start.
        fs::create_directories(places.player);
    }
    void TearDown() override { fs::remove_all(root); }
    // Binary mode keeps "\r\n" unchanged on each platform. The parent folder must exist, since
    // opening a stream does not create it.
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as empty text, so absence is tested with exists instead.
    static std::string Read(const fs::path& path) {
        std::stringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }
    std::optional<std::string> Prepare() {
        return PreparePlayerFolder(places, (root / "sample").string(), error);
    }
};

TEST_F(PlayerFolderTest, TheFirstStartCopiesTheFleetAndLaterOnesKeepThePlayersEdits) {
    ASSERT_EQ(Prepare(), places.player) << error;
    EXPECT_EQ(Read(root / "own" / "Config.txt"), "Sloop\r\n");
    EXPECT_EQ(Read(root / "own" / "images" / "sloop.png"), "picture");
    EXPECT_FALSE(fs::exists(root / "own" / "README"));

    Write(root / "own" / "Config.txt", "Sloop\r\nGalleon\r\n");
    // The deleted picture must stay deleted: a later start does not fill gaps from the sample.
    fs::remove(root / "own" / "images" / "sloop.png");
    ASSERT_EQ(Prepare(), places.player) << error;
    EXPECT_EQ(Read(root / "own" / "Config.txt"), "Sloop\r\nGalleon\r\n");
    EXPECT_FALSE(fs::exists(root / "own" / "images" / "sloop.png"));
}

TEST_F(PlayerFolderTest, NamesWhatIsMissing) {
    fs::remove_all(root / "sample");
    EXPECT_EQ(Prepare(), std::nullopt);
    EXPECT_NE(error.find("cannot copy the sample fleet from"), std::string::npos) << error;

    places.player.clear();  // the system has no such place
    EXPECT_EQ(Prepare(), std::nullopt);
    EXPECT_EQ(error, "no such place");
}

}  // namespace
}  // namespace brine
