/*
 * Checks how a re-read request gets its answer from the polls that follow it. AwaitReread leaves a
 * reply callback with the follow-up. Each AfterPoll then passes in how long the file still needs,
 * or nullopt once it is settled, and the callback is either answered or kept for a later poll.
 * Time comes from a clock that the tests move by hand, so no test sleeps.
 */
#include "shell/PollFollowUp.h"

#include <gtest/gtest.h>

#include "command/CommandRequest.h"

namespace brine {
namespace {

using std::chrono::milliseconds;

// The lambda reads now at each call, so moving the member moves the clock of a follow-up already
// built. Declaring now first means it is initialised before followUp is constructed.
struct FollowUp : testing::Test {
    std::chrono::steady_clock::time_point now{};
    PollFollowUp followUp{[this] { return now; }};
    std::vector<std::string> replies;
    void AwaitReread() {
        followUp.AwaitReread([this](const std::string& reply) { replies.push_back(reply); });
    }
};

TEST_F(FollowUp, ARereadOfASettledFileIsAnsweredAtOnce) {
    AwaitReread();
    EXPECT_EQ(followUp.AfterPoll(std::nullopt), std::nullopt);
    EXPECT_EQ(replies, std::vector<std::string>{std::string(kOkReply)});
}

TEST_F(FollowUp, ARereadWaitsForTheEarlyPollThatTakesTheFile) {
    AwaitReread();
    // The returned 230 ms is the wait to the next, early poll; the reply is still held back.
    EXPECT_EQ(followUp.AfterPoll(milliseconds(230)), milliseconds(230));
    EXPECT_TRUE(replies.empty());
    now += milliseconds(230);
    followUp.AfterPoll(std::nullopt);
    EXPECT_EQ(replies, std::vector<std::string>{std::string(kOkReply)});
}

struct LateCase {
    std::string name;
    int settlesInMs;        // at the re-read's own poll
    int stillSettlingAtMs;  // a later poll that finds the content changed again; 0 for none
};

// WithParamInterface adds only the parameter, because FollowUp already brings testing::Test as a
// base.
class LateFiles : public FollowUp, public testing::WithParamInterface<LateCase> {};

TEST_P(LateFiles, AreAnsweredNotReadyOnceThatIsKnown) {
    const LateCase& c = GetParam();
    AwaitReread();
    followUp.AfterPoll(milliseconds(c.settlesInMs));
    if (c.stillSettlingAtMs > 0) {
        EXPECT_TRUE(replies.empty());
        now += milliseconds(c.stillSettlingAtMs);
        followUp.AfterPoll(milliseconds(250));
    }
    // ASSERT rather than EXPECT, since the next line indexes replies[0].
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(ReplyError(replies[0]), kStillBeingWrittenReason);
}

// The first row is refused at the first poll, as 3000 ms is too long to wait. The second is kept
// at 250 ms, then refused at 2400 ms, when another 250 ms would take it to 2650 ms.
INSTANTIATE_TEST_SUITE_P(Waits, LateFiles,
                         testing::Values(LateCase{"SettlesTooLateToWaitFor", 3000, 0},
                                         LateCase{"StillChangingAtTheEnd", 250, 2400}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FollowUp, EachRereadHasItsOwnTime) {
    AwaitReread();
    now += milliseconds(2000);
    AwaitReread();
    // The file would settle 2600 ms after the first request but only 600 ms after the second, so
    // one poll refuses the first and keeps the second.
    followUp.AfterPoll(milliseconds(600));  // past the first one's time, within the second's
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_NE(replies[0], kOkReply);
    now += milliseconds(600);
    followUp.AfterPoll(std::nullopt);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1], kOkReply);
}

}  // namespace
}  // namespace brine
