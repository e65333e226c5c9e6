// One request of the command route, taken or refused, and what its replies mean.
#include "command/CommandRequest.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

// One request as a series of chunks, because where the bytes are split can decide between taken
// and refused.
struct RequestCase {
    const char* name;
    std::vector<std::string> chunks;  // as they arrive
    CommandRequest::Status status;
    std::string reply;  // the refusal, for refused requests
};

class Requests : public testing::TestWithParam<RequestCase> {};

TEST_P(Requests, AreTakenOrRefused) {
    const RequestCase& c = GetParam();
    CommandRequest request;
    // All chunks are added even when an earlier one has settled the request, so the status checked
    // below is also one that later bytes could not change.
    for (const std::string& chunk : c.chunks) {
        request.Add(chunk);
    }
    EXPECT_EQ(request.Current(), c.status);
    if (c.status == CommandRequest::Status::Refused) {
        EXPECT_EQ(request.Refusal(), c.reply);
    }
}

using S = CommandRequest::Status;
// A line feed completes the request, and only bytes in the same chunk can still spoil it:
// "ram\nram\n" at once is refused, but in two chunks the first "ram" stands. The length is counted
// over all chunks, so 40 and 40 bytes are too long together, and the refusal does not wait for a
// line feed. 64 letters and a line feed are already too many.
INSTANTIATE_TEST_SUITE_P(
    Command, Requests,
    testing::Values(
        RequestCase{"whole", {"own-hit\n"}, S::Ready, ""},
        RequestCase{"a_pairing_address", {"pa", "ir\n"}, S::Ready, ""},
        RequestCase{"pair_in_capitals", {"PAIR\n"}, S::Refused, "error: unknown action 'PAIR'\n"},
        RequestCase{"in_pieces", {"ene", "my-r", "ock", "\n"}, S::Ready, ""},
        RequestCase{"waiting_for_the_line_feed", {"reset"}, S::Incomplete, ""},
        RequestCase{"unknown", {"sink-all\n"}, S::Refused, "error: unknown action 'sink-all'\n"},
        RequestCase{
            "letter_case_counts", {"Own-Hit\n"}, S::Refused, "error: unknown action 'Own-Hit'\n"},
        RequestCase{"empty_line", {"\n"}, S::Refused, "error: not an action name\n"},
        RequestCase{"control_bytes", {"own-hit\r\n"}, S::Refused, "error: not an action name\n"},
        RequestCase{"eight_bit_bytes", {"own\xE9hit\n"}, S::Refused, "error: not an action name\n"},
        RequestCase{"two_actions", {"ram\nram\n"}, S::Refused, "error: one action per request\n"},
        RequestCase{"later_bytes_are_not_read", {"ram\n", "ram\n"}, S::Ready, ""},
        RequestCase{
            "too_long_at_once", {std::string(5000, 'a')}, S::Refused, "error: request too long\n"},
        RequestCase{"too_long_in_pieces",
                    {std::string(40, 'a'), std::string(40, 'a')},
                    S::Refused,
                    "error: request too long\n"},
        RequestCase{"line_feed_past_the_limit",
                    {std::string(64, 'a') + "\n"},
                    S::Refused,
                    "error: request too long\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandRequest, EveryActionTravelsByItsName) {
    for (const PlayerActionInfo& info : AllPlayerActions()) {
        CommandRequest request;
        // ASSERT, since the action is only worth reading from a request that is Ready.
        ASSERT_EQ(request.Add(CommandRequest::Text(info.action)), S::Ready) << info.name;
        EXPECT_EQ(request.Action(), info.action);
        // Addresses are compared, so InfoOf must return the list's own entry; two entries for one
        // action could not both pass. The loop has to take info by reference, as a copy would have
        // another address.
        EXPECT_EQ(&InfoOf(info.action), &info);
    }
}

TEST(CommandRequest, OnlyPairAsksForAPairingAddress) {
    CommandRequest pair;
    pair.Add(CommandRequest::kPairText);
    EXPECT_TRUE(pair.Pairs());
    CommandRequest action;
    action.Add("ram\n");
    EXPECT_FALSE(action.Pairs());
    // What PairingReply wraps, PairingAddressOf must unwrap unchanged, with the part after the #
    // kept.
    EXPECT_EQ(PairingAddressOf(PairingReply("http://10.0.0.2:48621/#t=ab")),
              "http://10.0.0.2:48621/#t=ab");
    // A leading "ok" is not enough: an https address and one of over 300 characters both give
    // nullopt instead of an address to use.
    EXPECT_EQ(PairingAddressOf("ok https://10.0.0.2/\n"), std::nullopt);
    EXPECT_EQ(PairingAddressOf("ok http://" + std::string(300, 'a') + "\n"), std::nullopt);
}

// An empty result means success, so each reply that is not understood has to give some text. A
// bare "ok" differs from kOkReply and counts as no valid reply, just like an empty one.
TEST(CommandRequest, RepliesMeanWhatTheySay) {
    EXPECT_EQ(ReplyError(kOkReply), "");
    EXPECT_EQ(ReplyError(ErrorReply("an error box is open")), "an error box is open");
    EXPECT_EQ(ReplyError(""), "no valid reply from Brinecount");  // the window went away
    EXPECT_EQ(ReplyError("ok"), "no valid reply from Brinecount");
}

}  // namespace
}  // namespace brine
