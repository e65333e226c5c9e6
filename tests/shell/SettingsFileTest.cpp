#include "shell/SettingsFile.h"

#include <gtest/gtest.h>

#include "MemoryFileStore.h"

namespace brine {
namespace {

constexpr const char* kPath = "/c/brinecount.ini";

// Every value comes back as it went, and is written in the same bytes on every system (this
// suite runs on both), so a file one system wrote is read alike by the other.
TEST(SettingsFile, EveryValueComesBackAsItWentInOneForm) {
    struct Case {
        std::string value;
        std::string line;
    };
    for (const Case& c : {
             Case{"true", "game=true"},
             Case{"", "game="},
             Case{"@Point(120 -40)", "game=@Point(120 -40)"},
             Case{"a=b", "game=\"a=b\""},
             Case{"semi;colon", "game=\"semi;colon\""},
             Case{"#hash", "game=\"#hash\""},
             Case{"Ctrl+,", "game=\"Ctrl+,\""},
             Case{"say \"hi\"", "game=\"say \\\"hi\\\"\""},
             Case{"C:\\Games\\sea.exe", "game=\"C:\\\\Games\\\\sea.exe\""},
             Case{"  leading", "game=\"  leading\""},
             Case{"trailing ", "game=\"trailing \""},
             Case{"Kr\xC3\xA4ken \xE6\xB5\xB7", "game=Kr\xC3\xA4ken \xE6\xB5\xB7"},
             Case{"tab\there\x01", "game=\"tab\\x09here\\x01\""},
             Case{"[not a group]", "game=[not a group]"},
         }) {
        test::MemoryFileStore files;
        SettingsFile settings(files, kPath);
        settings.Write("follow", "game", c.value);
        EXPECT_EQ(files.files[kPath], "[follow]\n" + c.line + "\n") << c.value;
        EXPECT_EQ(settings.Read("follow", "game"), c.value) << c.line;
    }
}

// A file typed by hand, or written by an earlier version on either system, reads as it looks;
// a change leaves every other line and byte as it was.
TEST(SettingsFile, AChangeKeepsTheRestOfTheFile) {
    test::MemoryFileStore files;
    files.files[kPath] =
        "; the player's note\r\n[window]\r\nStayOnTop = false\r\nposition=@Point(10 20)\r\n\r\n"
        "[hotkeys]\r\nown-hit=\"Ctrl+,\"\r\nreset=Ctrl+Alt+X";
    SettingsFile settings(files, kPath);
    EXPECT_EQ(settings.Read("window", "stayOnTop"), "false");
    EXPECT_EQ(settings.Read("Window", "position"), "@Point(10 20)");
    EXPECT_EQ(settings.Read("hotkeys", "own-hit"), "Ctrl+,");
    EXPECT_EQ(settings.Read("hotkeys", "ram"), std::nullopt);
    EXPECT_EQ(settings.Read("sound", "cues"), std::nullopt);

    settings.Write("window", "zoom", "2");
    settings.Write("hotkeys", "reset", "F12");
    settings.Write("sound", "cues", "true");
    settings.Remove("window", "position");
    settings.Remove("battle", "keep");  // not there: nothing to write
    EXPECT_EQ(files.files[kPath],
              "; the player's note\r\n[window]\r\nStayOnTop = false\r\nzoom=2\r\n\r\n"
              "[hotkeys]\r\nown-hit=\"Ctrl+,\"\r\nreset=F12\r\n[sound]\r\ncues=true\r\n");
}

// What an editor may leave: a byte-order mark, a comment after a group's name, lines ending in
// CR alone, a key twice. Each reads as it looks, and a change leaves one line of the key.
TEST(SettingsFile, HandEditedFilesReadAsTheyLook) {
    struct Case {
        const char* name;
        std::string file;
        std::string zoom;     // read before the change
        std::string written;  // the file after zoom=3 is written
    };
    for (const Case& c : {
             Case{"byte-order mark", "\xEF\xBB\xBF[window]\r\nzoom=2\r\n", "2",
                  "\xEF\xBB\xBF[window]\r\nzoom=3\r\n"},
             Case{"comment after the group", "[window] ; mine\nzoom=2\n", "2",
                  "[window] ; mine\nzoom=3\n"},
             Case{"CR alone", "[window]\rzoom=2\r[sound]\rcues=true\r", "2",
                  "[window]\rzoom=3\r[sound]\rcues=true\r"},
             Case{"a key twice", "[window]\nzoom=2\n[window]\nzoom=1\n", "2",
                  "[window]\nzoom=3\n[window]\n"},
             Case{"no group's line", "zoom=2\n[window\nzoom=2\n", "",
                  "zoom=2\n[window\nzoom=2\n[window]\nzoom=3\n"},
         }) {
        test::MemoryFileStore files;
        files.files[kPath] = c.file;
        SettingsFile settings(files, kPath);
        EXPECT_EQ(settings.Read("window", "zoom").value_or(""), c.zoom) << c.name;
        settings.Write("window", "zoom", "3");
        EXPECT_EQ(files.files[kPath], c.written) << c.name;
        EXPECT_EQ(settings.Read("window", "zoom"), "3") << c.name;
        settings.Remove("window", "zoom");
        EXPECT_EQ(settings.Read("window", "zoom"), std::nullopt) << c.name;
    }
}

// A file that cannot be read holds no setting; one that cannot be written is left as it was
// and says why, while the value holds for this run (a secret's is dropped instead), until the
// file takes a write again.
TEST(SettingsFile, AFileThatFailsIsLeftAsItWasAndSaysWhy) {
    test::MemoryFileStore files;
    files.files[kPath] = "[window]\nzoom=3\n";
    SettingsFile settings(files, kPath);
    files.failingReads = 1;
    EXPECT_EQ(settings.Read("window", "zoom"), std::nullopt);
    EXPECT_EQ(settings.Read("window", "zoom"), "3");
    files.failingWrites = 2;
    EXPECT_EQ(settings.Write("window", "zoom", "1"), "No space left on device");
    EXPECT_EQ(files.files[kPath], "[window]\nzoom=3\n");
    EXPECT_EQ(settings.Read("Window", "ZOOM"), "1") << "held for this run";
    EXPECT_EQ(settings.Write("feed", "secret", std::string("abc"), Unkept::Dropped),
              "No space left on device");
    EXPECT_EQ(settings.Read("feed", "secret"), std::nullopt) << "dropped";
    EXPECT_EQ(settings.Write("window", "zoom", "2"), std::nullopt);
    EXPECT_EQ(files.files[kPath], "[window]\nzoom=2\n");
    files.files[kPath] = "[window]\nzoom=4\n";  // another process's change is seen again
    EXPECT_EQ(settings.Read("window", "zoom"), "4");

    files.files[kPath] = std::string(300 * 1024, 'x');  // past what a settings file holds
    EXPECT_EQ(settings.Read("window", "zoom"), std::nullopt);
    SettingsFile nowhere(files, "");
    EXPECT_EQ(nowhere.Write("window", "zoom", "2"), "there is no settings file");
    EXPECT_EQ(nowhere.Read("window", "zoom"), "2");
}

// Each change is a read, a change and a replacement under the lock file beside the settings;
// one that cannot have the lock in time fails and changes nothing.
TEST(SettingsFile, EachChangeHoldsTheLockAndOneThatCannotFails) {
    struct LockingStore : test::MemoryFileStore {
        std::vector<std::string> locked;
        bool busy = false;
        std::unique_ptr<FileLock> Lock(const std::string& path,
                                       std::chrono::milliseconds within) override {
            locked.push_back(path + " " + std::to_string(within.count()));
            return busy ? nullptr : std::make_unique<FileLock>();
        }
        void ReplaceOwnerOnly(const std::string& path, std::string_view bytes) override {
            operations.push_back("owner only");
            Replace(path, bytes);
        }
    } files;
    SettingsFile settings(files, kPath);
    EXPECT_EQ(settings.Write("window", "zoom", "2"), std::nullopt);
    EXPECT_EQ(files.locked, std::vector<std::string>{"/c/brinecount.ini.lock 1000"});
    EXPECT_EQ(files.operations[0], "owner only");
    files.busy = true;
    EXPECT_EQ(settings.Write("window", "zoom", "3"), "another program holds it");
    EXPECT_EQ(files.files[kPath], "[window]\nzoom=2\n");
}

}  // namespace
}  // namespace brine
