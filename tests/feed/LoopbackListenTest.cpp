/*
 * Runs ListenOnLoopback against scripted answers, so no real port is opened. Scripted hands it two
 * callbacks, one that tries an address and one that drops what was taken, and records the calls to
 * both. The tests then compare the port or refusal returned with the number of drops and tries.
 */
#include "feed/LoopbackListen.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

using R = AddressTry::Result;

// A binder that answers from a script, one try after another, and notes what it was asked.
struct Scripted {
    // Taken in order; one try more than there are answers makes at() throw, which fails the test.
    std::vector<AddressTry> answers;
    std::vector<std::string> asked;
    int dropped = 0;

    // The position in the script starts afresh with each call, but asked and dropped add up, so
    // each case needs a binder of its own.
    std::variant<std::uint16_t, FeedRefusal> Listen(std::uint16_t port) {
        std::size_t next = 0;
        return ListenOnLoopback(
            port,
            [this, &next](bool v6, std::uint16_t on) {
                asked.push_back(std::string(v6 ? "::1:" : "127.0.0.1:") + std::to_string(on));
                return answers.at(next++);
            },
            [this] { ++dropped; });
    }
};

// The port in the answer is the one really taken, which is how a request for port 0 learns its
// number.
AddressTry Listening(std::uint16_t port) {
    return {R::Listening, port, "", false};
}
AddressTry Refused(std::string why, bool passing = false) {
    return {R::Refused, 0, std::move(why), passing};
}

// Both addresses or neither: ::1 refused drops 127.0.0.1 and names [::1]; a system without ::1
// is no refusal; a passing refusal says so; a free port is looked for again, a few times.
TEST(LoopbackListen, ListensOnBothOrNeither) {
    // In the last case port 0 yields 50001, ::1 refuses it, the first listener is dropped once,
    // and a second round gets 50002 on both addresses.
    const struct {
        const char* name;
        std::uint16_t port;
        std::vector<AddressTry> answers;
        std::variant<std::uint16_t, FeedRefusal> expected;
        int dropped;
    } cases[] = {
        {"both", 48620, {Listening(48620), Listening(48620)}, std::uint16_t{48620}, 0},
        {"no IPv6",
         48620,
         {Listening(48620), {R::NoSuchAddress, 0, "not here", false}},
         std::uint16_t{48620},
         0},
        {"::1 taken",
         48620,
         {Listening(48620), Refused("Address already in use")},
         FeedRefusal{"[::1]:48620 cannot be listened on: Address already in use", false},
         1},
        {"127.0.0.1 taken",
         48620,
         {Refused("Address already in use")},
         FeedRefusal{"127.0.0.1:48620 cannot be listened on: Address already in use", false},
         0},
        {"still held by the last run",
         48620,
         {Refused("Access denied", true)},
         FeedRefusal{"127.0.0.1:48620 cannot be listened on: Access denied", true},
         0},
        {"a free port, again",
         0,
         {Listening(50001), Refused("Address already in use"), Listening(50002), Listening(50002)},
         std::uint16_t{50002},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scripted binder;
        binder.answers = c.answers;
        const auto got = binder.Listen(c.port);
        // The alternatives must match before std::get reads the expected one, or it would throw.
        ASSERT_EQ(got.index(), c.expected.index());
        if (const auto* refused = std::get_if<FeedRefusal>(&got)) {
            EXPECT_EQ(refused->why, std::get<FeedRefusal>(c.expected).why);
            EXPECT_EQ(refused->passing, std::get<FeedRefusal>(c.expected).passing);
        } else {
            EXPECT_EQ(std::get<std::uint16_t>(got), std::get<std::uint16_t>(c.expected));
        }
        EXPECT_EQ(binder.dropped, c.dropped);
        EXPECT_EQ(binder.asked.size(), c.answers.size()) << "every answer used, no more";
    }
}

// A free port that ::1 never gets is given up after a bounded number of tries.
TEST(LoopbackListen, GivesUpAFreePortAfterAFewTries) {
    Scripted binder;
    // Far more rounds than are used, so that the limit ends the search and not the end of the
    // script.
    for (int i = 0; i < 100; ++i) {
        binder.answers.push_back(Listening(static_cast<std::uint16_t>(50000 + i)));
        binder.answers.push_back(Refused("Address already in use"));
    }
    const auto got = binder.Listen(0);
    ASSERT_TRUE(std::holds_alternative<FeedRefusal>(got));
    EXPECT_EQ(binder.dropped, 8);
}

}  // namespace
}  // namespace brine
