/*
 * Checks the program's start from the outside: Launch gets a command line and a FakePlatform, and
 * the tests compare its exit code, the steps it asked for and the problems it told. The fake
 * stands in for the system and notes each step as it is called, so the order of the notes is the
 * order of the launch. Its switches make one step fail at a time, which shows where the launch
 * stops and what it then says. The table covers the whole course of a start; two tests of their
 * own cover a route that cannot be opened and the making of a feed secret.
 */
#include "shell/Launch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "FakeFeed.h"
#include "FolderPlaces.h"
#include "MemoryFileStore.h"
#include "shell/SettingsFile.h"

namespace brine {
namespace {

// A system whose every step a test sets, and which notes what the launch asked of it.
struct FakePlatform : LaunchPlatform {
    test::MemoryFileStore store;
    test::FolderPlaces places;
    std::ostringstream out;
    // Compared as a whole list, so a step too many, one missing or two swapped all fail a case.
    std::vector<std::string> steps;
    std::vector<std::string> said;
    // TellAlreadyRunning and TellSender write here too, with "box: " and "sender: ", so a case
    // also checks by which way the problem was told.
    std::vector<std::string> told;  // "end: ..." or "note: ..."

    // Every switch starts on the good side, so a case names just the one or two that it turns.
    bool playerFolderMade = true;
    bool folderEntered = true;
    bool windowReachable = true;
    bool display = true;
    Guard guard = Guard::Held;
    bool route = true;
    bool routeOpens = true;
    bool window = true;

    // The config place is left alone here; the feed secret test sets it where the settings must be
    // kept.
    FakePlatform() { places.data = "/data"; }

    void Say(const std::string& text) override { said.push_back(text); }
    void Tell(const std::string& problem, bool ends) override {
        told.push_back((ends ? "end: " : "note: ") + problem);
    }
    void TellAlreadyRunning(const std::string& text) override { told.push_back("box: " + text); }
    void TellSender(const std::string& problem) override { told.push_back("sender: " + problem); }
    FileStore& Store() override { return store; }
    PlayerPlaces& Places() override { return places; }
    std::ostream& Out() override { return out; }
    test::FakeCrypto crypto;
    const Crypto& SystemCrypto() override { return crypto; }
    std::string_view LineBreak() const override { return "\n"; }
    std::optional<std::string> PlayerFolder(std::string& error) override {
        steps.push_back("player folder");
        error = "the player's folder cannot be made";
        // The error is filled in even when the folder is made, so the launch has to go by the
        // returned value and not by the text. The other steps here that can fail do the same.
        return playerFolderMade ? std::optional<std::string>("/home/p/brine") : std::nullopt;
    }
    std::optional<std::string> EnterFolder(const std::string& folder,
                                           std::string& reason) override {
        steps.push_back("enter " + folder);
        reason = "No such file or directory";
        // An empty folder, the case with no folder option, comes back as "/w". The later steps
        // then show "/w", which proves that the launch goes on with the path returned here and not
        // with the one it asked for.
        return folderEntered ? std::optional<std::string>(folder.empty() ? "/w" : folder)
                             : std::nullopt;
    }
    std::unique_ptr<CommandClientTransport> Client(const std::string& workDir) override {
        steps.push_back("client " + workDir);
        struct Line : RouteLine {
            bool answered = false;
            bool Write(std::string_view) override { return true; }
            std::string ReadSome() override {
                // The first read gives the whole ok reply and each later one an empty string, so a
                // reader that goes on until nothing comes will end.
                return std::exchange(answered, true) ? "" : std::string(kOkReply);
            }
        };
        struct Route : CommandClientTransport {
            bool reachable;
            explicit Route(bool r) : reachable(r) {}
            bool ListRoutes(std::string& own, std::vector<std::string>&, std::string&) override {
                // The window's own route is listed with no others beside it, so Reach alone
                // decides whether a window answers.
                own = "here";
                return true;
            }
            std::unique_ptr<RouteLine> Reach(const std::string&, std::chrono::milliseconds,
                                             std::string&) override {
                return reachable ? std::make_unique<Line>() : nullptr;
            }
        };
        // The switch is copied into the route now, so a case must set it before the launch asks
        // for its client.
        return std::make_unique<Route>(windowReachable);
    }
    bool PrepareWindowSystem(std::string& error) override {
        steps.push_back("display");
        error = "no display";
        return display;
    }
    Guard TakeGuard(const std::string& workDir, std::string& error) override {
        steps.push_back("guard " + workDir);
        error = "no private folder";
        return guard;
    }
    std::optional<std::string> RouteName(const std::string&, std::string& error) override {
        steps.push_back("route");
        error = "no private folder";
        if (!route) {
            return std::nullopt;
        }
        // A name of this test's own, which a route can take or, in a folder not there, cannot.
        const std::string key = std::to_string(std::hash<std::string>{}(
            testing::UnitTest::GetInstance()->current_test_info()->name()));
#ifdef _WIN32
        // A pipe's name must lie under \\.\pipe\, so the other prefix is one the system refuses.
        return std::string(routeOpens ? "\\\\.\\pipe\\brinecount-launch-" : "\\\\.\\nowhere\\") +
               key;
#else
        // A socket's path has room for only about a hundred bytes. With a hash of at most 20
        // digits this one takes 23 + 20 + 5 = 48, however long the test's name is.
        return (routeOpens ? "/tmp/brinecount-launch-" : "/nowhere/brinecount-launch-") + key +
               ".sock";
#endif
    }
    bool OpenWindow(const std::string& workDir, std::string& error) override {
        steps.push_back("window " + workDir);
        error = "out of handles";
        return window;
    }
    PlayerShell* Shell() override {
        // No shell stands behind the fake window, so a whole start must get to its end without
        // one.
        return nullptr;
    }
    void StartWindow() override {
        steps.push_back("start");
    }
    int RunUntilClosed() override {
        steps.push_back("loop");
        // Returns at once as if the player had closed the window; a whole start ends with this 0.
        return 0;
    }
};

// One start: the arguments, the switches to turn, and the code, steps and told problems that must
// come of it. The arguments are views, so they must point at text that outlives the case, as
// literals do.
struct LaunchCase {
    std::string name;
    std::vector<std::string_view> args;
    std::function<void(FakePlatform&)> set;
    int code;
    std::vector<std::string> steps;
    std::vector<std::string> told;
};

class Launches : public testing::TestWithParam<LaunchCase> {};

TEST_P(Launches, TakeTheirStepsInOrderAndEndWithTheirCode) {
    const LaunchCase& c = GetParam();
    FakePlatform platform;
    // Cases on the good path leave this empty, and calling an empty std::function throws.
    if (c.set) {
        c.set(platform);
    }
    EXPECT_EQ(Launch(c.args, platform), c.code);
    EXPECT_EQ(platform.steps, c.steps);
    EXPECT_EQ(platform.told, c.told);
}

// The steps of a start that reaches its window. "enter " ends in a space because no folder was
// named; from the guard on, the folder is the "/w" that the fake gave back.
const std::vector<std::string> kWholeStart{"enter ",    "display", "guard /w", "route",
                                           "window /w", "start",   "loop"};

// The codes follow a rule: 0 when the launch did its work, 2 when the command line asked for
// something that cannot be had, 1 when the system failed it. The same failed entry into a folder
// thus ends 2 after --folder and 1 after --player-folder. A missing route costs only a note, while
// a missing guard ends the start.
INSTANTIATE_TEST_SUITE_P(
    Launch, Launches,
    testing::Values(
        LaunchCase{"Window", {}, {}, 0, kWholeStart, {}},
        LaunchCase{"Help", {"--help"}, {}, 0, {}, {}},
        LaunchCase{"Unreadable", {"--fly"}, {}, 2, {}, {"end: unknown option --fly; see --help"}},
        LaunchCase{"History", {"--history", "csv"}, {}, 0, {}, {}},
        LaunchCase{"FolderGone",
                   {"--folder", "/gone"},
                   [](FakePlatform& p) { p.folderEntered = false; },
                   2,
                   {"enter /gone"},
                   {"end: cannot work in /gone (No such file or directory)"}},
        LaunchCase{"PlayerFolderNotMade",
                   {"--player-folder"},
                   [](FakePlatform& p) { p.playerFolderMade = false; },
                   1,
                   {"player folder"},
                   {"end: the player's folder cannot be made"}},
        LaunchCase{"PlayerFolderNotEntered",
                   {"--player-folder"},
                   [](FakePlatform& p) { p.folderEntered = false; },
                   1,
                   {"player folder", "enter /home/p/brine"},
                   {"end: cannot work in /home/p/brine (No such file or directory)"}},
        LaunchCase{"Send", {"--send", "own-hit"}, {}, 0, {"enter ", "client /w"}, {}},
        LaunchCase{"SendWithoutAWindow",
                   {"--send", "own-hit"},
                   [](FakePlatform& p) { p.windowReachable = false; },
                   1,
                   {"enter ", "client /w"},
                   {"sender: " + std::string(kNoWindowText)}},
        LaunchCase{"SendOfAnUnknownAction",
                   {"--send", "sink"},
                   {},
                   2,
                   {"enter ", "client /w"},
                   {"sender: unknown action 'sink'; brinecount --help lists them"}},
        LaunchCase{"NoDisplay",
                   {},
                   [](FakePlatform& p) { p.display = false; },
                   1,
                   {"enter ", "display"},
                   {"end: no display"}},
        LaunchCase{"AlreadyRunningComesToTheFront",
                   {},
                   [](FakePlatform& p) { p.guard = LaunchPlatform::Guard::HeldElsewhere; },
                   0,
                   {"enter ", "display", "guard /w", "client /w"},
                   {}},
        LaunchCase{"AlreadyRunningButNotAnswering",
                   {},
                   [](FakePlatform& p) {
                       // The held guard alone sends the launch to the running window as a client.
                       // Only when that window does not answer either is the player told, and then
                       // in the box, with code 1 in place of 0.
                       p.guard = LaunchPlatform::Guard::HeldElsewhere;
                       p.windowReachable = false;
                   },
                   1,
                   {"enter ", "display", "guard /w", "client /w"},
                   {"box: " + AlreadyRunsText("/w")}},
        LaunchCase{"NoGuard",
                   {},
                   [](FakePlatform& p) { p.guard = LaunchPlatform::Guard::Unavailable; },
                   1,
                   {"enter ", "display", "guard /w"},
                   {"end: cannot make sure this is the folder's only window, so this start "
                    "ends: no private folder"}},
        LaunchCase{"NoRoute",
                   {},
                   [](FakePlatform& p) { p.route = false; },
                   0,
                   kWholeStart,
                   {"note: --send cannot reach this window: no private folder"}},
        LaunchCase{"NoWindow",
                   {},
                   [](FakePlatform& p) { p.window = false; },
                   1,
                   {"enter ", "display", "guard /w", "route", "window /w"},
                   {"end: cannot open the window (out of handles)"}}),
    [](const testing::TestParamInfo<LaunchCase>& info) { return info.param.name; });

// A route name the system will not give the window: the window opens all the same, and says
// --send cannot reach it.
TEST(Launch, ARouteThatCannotBeHadIsANote) {
    FakePlatform platform;
    // Unlike the NoRoute case, a name is given here and it is the opening of it that fails.
    platform.routeOpens = false;
    EXPECT_EQ(Launch({}, platform), 0);
    EXPECT_EQ(platform.steps, kWholeStart);
    // Stops the test before told[0] is read from an empty list.
    ASSERT_EQ(platform.told.size(), 1u);
    // Only the start of the note is compared, since the rest is the reason and may differ from
    // system to system.
    EXPECT_TRUE(platform.told[0].starts_with("note: --send cannot reach this window: "))
        << platform.told[0];
}

// --feed-secret prints a new token once and keeps only its hash in the settings file, in place
// of the one before; with nowhere to keep it, it says so and ends 1.
TEST(FeedSecretLaunch, PrintsTheTokenAndKeepsOnlyItsHash) {
    FakePlatform platform;
    platform.places.config = "/config";
    const std::string_view args[] = {"--feed-secret"};
    ASSERT_EQ(Launch(args, platform), 0);
    // Taken before the second launch, which prints its own token into the same stream.
    const std::string token = platform.out.str();
    // 32 characters of token and the one-character line break of the fake.
    ASSERT_EQ(token.size(), 33u);
    // If the launch wrote no settings file, at() throws and the test fails here.
    const std::string settings = platform.store.files.at(SettingsPathIn(platform.places));
    EXPECT_NE(
        settings.find("[feed]\nsecret=" + *FeedTokenHash(platform.crypto, token.substr(0, 32))),
        std::string::npos);
    // The file must not hold the token in the clear anywhere, not just outside the secret's line.
    EXPECT_EQ(settings.find(token.substr(0, 32)), std::string::npos);
    EXPECT_TRUE(platform.steps.empty());  // no window, no folder

    ASSERT_EQ(Launch(args, platform), 0);
    const std::string again = platform.store.files.at(SettingsPathIn(platform.places));
    // One line break after [feed] and one after the secret; a second secret line would make three.
    EXPECT_EQ(std::count(again.begin(), again.end(), '\n'), 2);  // replaced, not added

    // A fresh platform, with no config place set, so the new secret has no file to go to.
    FakePlatform nowhere;
    EXPECT_EQ(Launch(args, nowhere), 1);
    EXPECT_EQ(nowhere.told.size(), 1u);
}

}  // namespace
}  // namespace brine
