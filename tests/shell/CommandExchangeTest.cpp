/*
 * Checks the client side of sending an action to a running window: SendAction checks the name,
 * connects, writes one line and gathers the reply, then returns an exit code and a message. A
 * scripted transport stands in for the window, so replies can arrive whole, in pieces, endlessly
 * or not at all.
 */
#include "shell/CommandExchange.h"

#include <gtest/gtest.h>

#include <deque>

#include "command/CommandLine.h"

namespace brine {
namespace {

// A window at the other end that answers with the chunks a test gives.
struct FakeRoute : CommandClientTransport {
    bool reachable = true;
    std::string sent;
    std::deque<std::string> chunks;
    // Counts calls to ReadSome, including those that find nothing, so a test can bound how long
    // the client goes on reading.
    int reads = 0;

    // The reason is filled in only on failure, and SendAction passes it on as its message.
    bool Connect(std::string& whyNot) override {
        if (!reachable) {
            whyNot = "Brinecount is not running: there is no window to send to";
        }
        return reachable;
    }
    bool Write(std::string_view bytes) override {
        sent += bytes;
        return true;
    }
    // Hands out one chunk a call, then empty strings, which tell the client that no more will
    // come.
    std::string ReadSome() override {
        ++reads;
        if (chunks.empty()) {
            return {};
        }
        std::string chunk = chunks.front();
        chunks.pop_front();
        return chunk;
    }
};

struct SendCase {
    std::string name;
    std::string action;
    bool reachable;
    std::deque<std::string> chunks;
    // 0 when the action ran, 1 when sending or the action failed, 2 when the name is unknown.
    int code;
    std::string message;
};

class Sending : public testing::TestWithParam<SendCase> {};

TEST_P(Sending, EndsWithTheWindowsWord) {
    const SendCase& c = GetParam();
    FakeRoute route;
    route.reachable = c.reachable;
    route.chunks = c.chunks;
    std::string message;
    EXPECT_EQ(SendAction(c.action, route, message), c.code);
    EXPECT_EQ(message, c.message);
    // What was written is checked only where the action is known and the window can be reached:
    // its name and a line feed, nothing more.
    if (c.code != 2 && c.reachable) {
        EXPECT_EQ(route.sent, c.action + "\n");
    }
}

// A reply ends at its line feed, so "o", "k" and "\n" together count as "ok". A failure loses its
// "error: " prefix and line break before it becomes the message.
INSTANTIATE_TEST_SUITE_P(
    Replies, Sending,
    testing::Values(SendCase{"Ran", "own-hit", true, {"ok\n"}, 0, ""},
                    SendCase{"ReplyInPieces", "ram", true, {"o", "k", "\n"}, 0, ""},
                    SendCase{"Failed",
                             "score",
                             true,
                             {"error: Cannot open file KeelMsg.txt.\n"},
                             1,
                             "Cannot open file KeelMsg.txt."},
                    SendCase{"Silent", "reset", true, {}, 1, std::string(kNoAnswerText)},
                    SendCase{"Endless", "reset", true,
                             std::deque<std::string>(100, std::string(10, 'x')), 1,
                             "no valid reply from Brinecount"},
                    SendCase{"NoWindow",
                             "ram",
                             false,
                             {},
                             1,
                             "Brinecount is not running: there is no window to send to"},
                    SendCase{"UnknownAction",
                             "sink",
                             true,
                             {},
                             2,
                             "unknown action 'sink'; brinecount --help lists them"}),
    [](const auto& info) { return info.param.name; });

TEST(Sending, StopsReadingPastTheLongestReply) {
    FakeRoute route;
    route.chunks = std::deque<std::string>(100, std::string(10, 'x'));
    std::string message;
    SendAction("ram", route, message);
    // The route offers 1000 bytes without a line feed. Eight reads of 10 bytes allow at most 80,
    // so a client that waited for the line's end would fail here.
    EXPECT_LE(route.reads, 8);
}

}  // namespace
}  // namespace brine
