#include "route/RouteServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "command/CommandRequest.h"
#include "route/RouteLimits.h"
#ifdef _WIN32
#include "route/Win32RouteClient.h"
#include "route/Win32RouteNames.h"
#include "text/WideText.h"
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "route/PosixRouteClient.h"
#endif

namespace brine {
namespace {

using namespace std::chrono_literals;

// A route of the test's own, and a client that reaches it as --send does.
struct Route {
    std::string name;
    std::unique_ptr<CommandClientTransport> client;
    std::atomic<int> served{0};
    // What the window does with a request: by default answers at once.
    std::function<void(const CommandRequest&, std::function<void(std::string)>)> window =
        [](const CommandRequest& request, std::function<void(std::string)> reply) {
            reply(request.Current() == CommandRequest::Status::Ready ? "ok\n" : request.Refusal());
        };
    RouteServer server{
        [this](const CommandRequest& request, std::function<void(std::string)> reply) {
            ++served;
            window(request, std::move(reply));
        }};

    Route() {
        const std::string key = std::to_string(std::hash<std::string>{}(
            testing::UnitTest::GetInstance()->current_test_info()->name()));
#ifdef _WIN32
        name = "\\\\.\\pipe\\brinecount-route-test-" + key;
        client = std::make_unique<Win32RouteClient>("unused");
#else
        const std::string folder = std::filesystem::temp_directory_path() / ("brine-route-" + key);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        name = folder + "/w.sock";
        client = std::make_unique<PosixRouteClient>(folder, "unused");
#endif
    }
    ~Route() {
        server.Stop();
#ifndef _WIN32
        std::filesystem::remove_all(std::filesystem::path(name).parent_path());
#endif
    }
    void Start() {
        std::string error;
        ASSERT_TRUE(server.Open(name, error)) << error;
        server.Start();
    }
    // Sends a request as --send does and returns the reply ("" for none).
    std::string Send(std::string_view request) {
        std::string whyNot;
        const std::unique_ptr<RouteLine> line = client->Reach(name, kConnectTimeout, whyNot);
        if (!line) {
            return "unreached: " + whyNot;
        }
        if (!line->Write(request)) {
            return "unwritten";
        }
        std::string reply;
        while (!reply.ends_with('\n')) {
            const std::string more = line->ReadSome();
            if (more.empty()) {
                break;
            }
            reply += more;
        }
        return reply;
    }
};

// A request goes to the window and its reply back; anything but an action's name is refused
// by the window's one rule; a route closed is no window.
TEST(RouteServer, HandsEachRequestToTheWindowAndItsReplyBack) {
    Route r;
    r.Start();
    EXPECT_EQ(r.Send("own-hit\n"), "ok\n");
    EXPECT_EQ(r.Send("sink\n").substr(0, 7), "error: ");
    EXPECT_EQ(r.served.load(), 2);
    r.server.Stop();
    EXPECT_EQ(r.Send("own-hit\n").substr(0, 10), "unreached:");
}

// Clients are served side by side: one the window is slow to answer (a re-read waiting for the
// file) holds no other, however many come after it.
TEST(RouteServer, ServesClientsSideBySide) {
    Route r;
    std::promise<void> slowHeld;
    std::atomic<bool> first{true};
    std::function<void(std::string)> slowReply;
    r.window = [&](const CommandRequest& request, std::function<void(std::string)> reply) {
        if (request.Action() == PlayerAction::Reread && first.exchange(false)) {
            slowReply = std::move(reply);  // answered later, by the test
            slowHeld.set_value();
            return;
        }
        reply("ok\n");
    };
    r.Start();
    auto slow = std::async(std::launch::async, [&r] { return r.Send("reread\n"); });
    slowHeld.get_future().wait();
    for (int i = 0; i < 2 * kMostClients; ++i) {
        EXPECT_EQ(r.Send("own-hit\n"), "ok\n") << "client " << i << " answered while one waits";
    }
    EXPECT_EQ(slow.wait_for(0ms), std::future_status::timeout);
    slowReply("ok\n");
    EXPECT_EQ(slow.get(), "ok\n");
}

// At most kMostClients at once: with that many silent ones held, one more is turned away (it
// reads nothing), and a silent client is dropped within the request's time.
TEST(RouteServer, ServesAtMostItsClientsAndDropsTheSilent) {
    Route r;
    r.Start();
    std::vector<std::unique_ptr<RouteLine>> silent;
    for (int i = 0; i < kMostClients; ++i) {
        std::string whyNot;
        silent.push_back(r.client->Reach(r.name, kConnectTimeout, whyNot));
        ASSERT_TRUE(silent.back()) << whyNot;
    }
    for (int i = 0; i < 50 && r.server.Clients() < kMostClients; ++i) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(r.server.Clients(), kMostClients);
    const std::string past = r.Send("own-hit\n");
    EXPECT_TRUE(past.empty() || past.starts_with("unreached:") || past == "unwritten") << past;
    EXPECT_EQ(r.served.load(), 0);
    // The silent ones are dropped once their time to send is over: the route serves again.
    std::this_thread::sleep_for(kRequestTimeout + 500ms);
    EXPECT_EQ(r.server.Clients(), 0);
    EXPECT_EQ(r.Send("own-hit\n"), "ok\n");
}

#ifndef _WIN32
// The socket is this user's alone from the start, a socket a killed run left is replaced, and a
// client of another user (were the socket open to all) is turned away before it is read.
TEST(RouteServer, TheSocketIsThisUsersAlone) {
    Route r;
    ASSERT_TRUE(std::ofstream(r.name) << "left by a killed run");
    r.Start();
    struct stat info {};
    ASSERT_EQ(::stat(r.name.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(r.Send("own-hit\n"), "ok\n");
    if (::geteuid() != 0) {
        GTEST_SKIP() << "another user's client needs root to play";
    }
    ::chmod(r.name.c_str(), 0666);
    ::chmod(std::filesystem::path(r.name).parent_path().c_str(), 0777);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) {
            ::_exit(3);
        }
        ::_exit(r.Send("own-hit\n") == "ok\n" ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another user was served";
    EXPECT_EQ(r.served.load(), 1);
}
#endif

}  // namespace
}  // namespace brine
