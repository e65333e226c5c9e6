/*
 * Runs the client side of the command exchange against a fake transport in memory, so no real
 * window or connection is needed. A test sets which windows exist and which reply chunks come
 * back, calls ReachWindow, SendAction or AskPairing, and then compares the result, the message and
 * what the fake recorded. The calls find a route through ListRoutes and Reach, write to the Line
 * they get and read the chunks back from it. The fake keeps its records and its unread chunks for
 * its whole life, so a case needs a fresh one or must refill and reset it.
 */
#include "shell/CommandExchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

#include "command/CommandLine.h"

namespace brine {
namespace {

// The windows a test describes, by route: each answers, does not, or must not be sent to; what
// is sent goes to `sent` under the route's name, and every reply is the chunks a test gives.
struct FakeRoute : CommandClientTransport {
    // Silent: a route left by a window that ended; Busy: a window there that does not answer.
    enum class Window { Answers, Silent, Busy, OtherUser };
    std::string own = "here";
    // The default window stands at the route named by `own`, so a test that sets no windows
    // reaches "here".
    std::map<std::string, Window> windows{{"here", Window::Answers}};
    bool listed = true;
    std::vector<std::string> reached;  // the routes tried, in order
    std::string sent;
    std::deque<std::string> chunks;
    int reads = 0;

    // Holds a reference to the route and records into it, so the FakeRoute must outlive each Line
    // it hands out.
    struct Line : RouteLine {
        FakeRoute& route;
        std::string name;
        Line(FakeRoute& r, std::string n) : route(r), name(std::move(n)) {}
        bool Write(std::string_view bytes) override {
            route.sent += name + ":" + std::string(bytes);
            return true;
        }
        std::string ReadSome() override {
            // Counted before the empty check, so the read that finds nothing left counts too.
            ++route.reads;
            if (route.chunks.empty()) {
                return {};
            }
            std::string chunk = route.chunks.front();
            route.chunks.pop_front();
            return chunk;
        }
    };

    bool ListRoutes(std::string& ownRoute, std::vector<std::string>& open,
                    std::string& whyNot) override {
        if (!listed) {
            whyNot = "no command route: Permission denied";
            return false;
        }
        ownRoute = own;
        // The map gives the names in sorted order, and `own` is among them only if the test put a
        // window there.
        for (const auto& [name, window] : windows) {
            open.push_back(name);
        }
        return true;
    }
    std::unique_ptr<RouteLine> Reach(const std::string& name, std::chrono::milliseconds wait,
                                     std::string& whyNot) override {
        EXPECT_EQ(wait, kConnectTimeout);
        // Recorded before the lookup, so tries that fail are counted as well.
        reached.push_back(name);
        const auto window = windows.find(name);
        // A silent or unlisted route leaves `whyNot` untouched; the two refusals below fill it.
        // That difference lets a caller tell "nobody there" from "somebody there who cannot be
        // used".
        if (window == windows.end() || window->second == Window::Silent) {
            return nullptr;
        }
        if (window->second == Window::OtherUser) {
            whyNot = "another user's";
            return nullptr;
        }
        if (window->second == Window::Busy) {
            whyNot = std::string(kNoAnswerText);
            return nullptr;
        }
        return std::make_unique<Line>(*this, name);
    }
};

// The window a --send goes to is this folder's, else the only other one that answers; the same
// rule on both systems, whose transports only list and reach routes.
TEST(ReachWindow, TakesThisFoldersWindowElseTheOnlyOneOpen) {
    using W = FakeRoute::Window;
    struct Case {
        const char* name;
        std::map<std::string, W> windows;
        bool listed;
        std::string reaches;  // "" for none
        std::string whyNot;
    };
    const std::string none(kNoWindowText);
    const std::string several(kSeveralWindowsText);
    // The same state weighs differently by place. Busy or another user's at "here" ends the search
    // with that reason, though "b" answers; at "b" it is passed over and "c" is reached.
    for (const Case& c : {
             Case{"this folder's", {{"here", W::Answers}, {"b", W::Answers}}, true, "here", ""},
             Case{"the only other", {{"b", W::Answers}}, true, "b", ""},
             Case{"the only other that answers",
                  {{"here", W::Silent}, {"b", W::Silent}, {"c", W::Answers}},
                  true,
                  "c",
                  ""},
             Case{"two others", {{"b", W::Answers}, {"c", W::Answers}}, true, "", several},
             Case{"none", {}, true, "", none},
             Case{"only silent ones", {{"here", W::Silent}, {"b", W::Silent}}, true, "", none},
             Case{"another user's in this folder's place",
                  {{"here", W::OtherUser}, {"b", W::Answers}},
                  true,
                  "",
                  "another user's"},
             Case{
                 "another user's is none", {{"b", W::OtherUser}, {"c", W::Answers}}, true, "c", ""},
             Case{"this folder's busy is waited for, not passed over",
                  {{"here", W::Busy}, {"b", W::Answers}},
                  true,
                  "",
                  std::string(kNoAnswerText)},
             Case{"another busy one is none", {{"b", W::Busy}, {"c", W::Answers}}, true, "c", ""},
             Case{"no routes to look at", {}, false, "", "no command route: Permission denied"},
         }) {
        FakeRoute route;
        route.windows = c.windows;
        route.listed = c.listed;
        std::string whyNot;
        const std::unique_ptr<RouteLine> line = ReachWindow(route, whyNot);
        // The byte shows which route the line belongs to: reaching "c" leaves "c:x" in `sent`, and
        // reaching none leaves it empty.
        if (line) {
            line->Write("x");
        }
        EXPECT_EQ(route.sent, c.reaches.empty() ? "" : c.reaches + ":x") << c.name;
        // Must be empty on success even if a route tried earlier gave a reason, as "b" does in
        // "another user's is none".
        EXPECT_EQ(whyNot, c.whyNot) << c.name;
        // Holds also where "here" is not listed: with only "b" open, "here" is still tried once.
        // If listing fails, it is not tried at all.
        EXPECT_EQ(std::count(route.reached.begin(), route.reached.end(), "here"), c.listed ? 1 : 0)
            << c.name << ": this folder's window is tried once";
    }
}

struct SendCase {
    // Becomes part of the test's name through the lambda below, so it must be unique and made of
    // letters, digits or underscores.
    std::string name;
    std::string action;
    bool reachable;
    std::deque<std::string> chunks;
    // 0 when the window replied ok, 1 when it refused, gave no valid reply or was not there, 2
    // when the action is unknown.
    int code;
    std::string message;
};

class Sending : public testing::TestWithParam<SendCase> {};

TEST_P(Sending, EndsWithTheWindowsWord) {
    const SendCase& c = GetParam();
    FakeRoute route;
    if (!c.reachable) {
        route.windows.clear();
    }
    route.chunks = c.chunks;
    std::string message;
    EXPECT_EQ(SendAction(c.action, route, message), c.code);
    EXPECT_EQ(message, c.message);
    // A known action goes out as one line ended by a newline, such as "here:reset\n", even where
    // the reply is then an error or never comes.
    if (c.code != 2 && c.reachable) {
        EXPECT_EQ(route.sent, "here:" + c.action + "\n");
    }
}

// Chunks need not match replies: "o", "k", "\n" count as one ok. No chunk at all gives the
// no-answer text, while 1000 bytes without a newline give "no valid reply".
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
    // Each read yields 10 bytes, so the limit is reached after about a tenth as many reads. The 2
    // covers the remainder the division drops and the read that crosses the limit; a limit of 205,
    // say, would allow 22 reads.
    EXPECT_LE(route.reads, static_cast<int>(CommandRequest::kMaxReplyBytes / 10 + 2));
    // The first call used up chunks and raised the count, so both are set anew before the second.
    route.chunks = std::deque<std::string>(100, std::string(10, 'x'));
    route.reads = 0;
    EXPECT_FALSE(AskPairing(route, message));
    EXPECT_LE(route.reads, static_cast<int>(CommandRequest::kMaxReplyBytes / 10 + 2));
}

// --pair asks for a pairing address and takes only a reply that carries one.
TEST(Pairing, TakesOnlyAnAddressFromTheWindow) {
    // The first reply comes in two chunks and must be joined before "ok " and the newline are
    // taken off. A plain "ok", enough for SendAction, is refused here.
    const struct {
        const char* name;
        std::deque<std::string> chunks;
        std::optional<std::string> address;
        std::string message;
    } cases[] = {
        {"an address",
         {"ok http://192.168.1.20:48621/#t=", "0123abcd\n"},
         "http://192.168.1.20:48621/#t=0123abcd",
         ""},
        {"refused",
         {"error: this computer has no private address\n"},
         std::nullopt,
         "this computer has no private address"},
        {"a plain ok", {"ok\n"}, std::nullopt, "no valid reply from Brinecount"},
        {"an address with a blank",
         {"ok http://a b\n"},
         std::nullopt,
         "no valid reply from Brinecount"},
        {"silent", {}, std::nullopt, std::string(kNoAnswerText)},
    };
    for (const auto& c : cases) {
        FakeRoute route;
        route.chunks = c.chunks;
        std::string message;
        EXPECT_EQ(AskPairing(route, message), c.address) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
        // The request is the same whatever the reply, so it is checked for the refused and silent
        // cases too.
        EXPECT_EQ(route.sent, "here:pair\n") << c.name;
    }
}

}  // namespace
}  // namespace brine
