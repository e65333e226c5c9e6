#include "shell/LiveFeed.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"

namespace brine {
namespace {

using std::chrono::milliseconds;

struct FeedOn : test::ShellHarness {
    FeedOn() {
        settings.values["feed/on"] = "true";
        shell.Prepare();
        shell.Start();
    }
    // The version and the own damage of the last state sent.
    std::string Last(const char* field) const {
        const std::string& json = feed.published.back();
        const std::size_t at = json.find(std::string("\"") + field + "\":");
        const std::size_t start = json.find(':', at) + 1;
        return json.substr(start, json.find_first_of(",}", start) - start);
    }
};

// Off by default: no server, nothing sent, nothing in the settings.
TEST(LiveFeed, OffByDefault) {
    test::ShellHarness h;
    h.shell.Prepare();
    h.shell.Start();
    h.Click(PictureId::Image8);
    EXPECT_FALSE(h.feed.running);
    EXPECT_TRUE(h.feed.published.empty());
    EXPECT_FALSE(h.settings.values.contains("feed/on"));
}

// Each change sends one message, whatever made it: a click, a hotkey, --send, another
// program's change of the data file, a reset; a poll that changes nothing sends none.
TEST(LiveFeed, EachChangeSendsOneMessageWhateverMadeIt) {
    FeedOn h;
    ASSERT_TRUE(h.feed.running);
    EXPECT_EQ(h.feed.port, 48620);
    ASSERT_EQ(h.feed.published.size(), 1u);  // the whole state first
    EXPECT_EQ(h.Last("version"), "1");
    const struct {
        const char* name;
        void (*change)(FeedOn&);
        const char* ownDamage;
    } changes[] = {
        {"a click", [](FeedOn& h) { h.Click(PictureId::Image7); }, "\"2\""},
        {"a hotkey",
         [](FeedOn& h) {
             h.keys.Type(PlayerAction::OwnHit, true);
             h.keys.Type(PlayerAction::OwnHit, false);
         },
         "\"4\""},
        {"--send",
         [](FeedOn& h) {
             h.shell.Tap(PlayerAction::OwnHit, h.Record());
             h.Pass(milliseconds(100));
             h.host.Fire(ShellTimer::TapRelease);
         },
         "\"6\""},
        {"another program's change",
         [](FeedOn& h) {
             h.WriteDataNow(test::DataFileText("Cutter", "40000000", ""));
             h.Pass(milliseconds(3000));
             h.host.Fire(ShellTimer::Poll);
         },
         "\"40\""},
        {"a reset", [](FeedOn& h) { h.Click(PictureId::Image12); }, "\"0\""},
    };
    std::size_t sent = 1;
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        change.change(h);
        ASSERT_EQ(h.feed.published.size(), ++sent);
        EXPECT_EQ(h.Last("damage"), change.ownDamage);
        EXPECT_EQ(h.Last("version"), std::to_string(sent));
    }
    h.host.Fire(ShellTimer::Poll);
    EXPECT_EQ(h.feed.published.size(), sent);
}

// An action from the feed runs on the window's thread as --send runs it, with --send's reply.
TEST(LiveFeed, AnActionRunsOnTheWindowsThreadWithSendsReply) {
    FeedOn h;
    std::string reply;
    h.feed.act(PlayerAction::OwnHit, [&reply](std::string r) { reply = std::move(r); });
    EXPECT_EQ(h.State().Home.Hits, 0);  // not on the server's thread
    h.host.RunPosted();
    h.Pass(milliseconds(100));
    h.host.Fire(ShellTimer::TapRelease);
    EXPECT_EQ(reply, "ok\n");
    EXPECT_EQ(h.State().Home.Hits, 1);

    // One queued on the window's thread when the feed stops is dropped, not run.
    h.feed.act(PlayerAction::OwnHit, [&reply](std::string r) { reply = std::move(r); });
    h.shell.Choose({MenuCommand::StopFeed});
    h.host.RunPosted();
    h.Pass(milliseconds(100));
    EXPECT_EQ(h.State().Home.Hits, 1);
}

// The menu turns it on and shows the address; a port another program holds is named in a note
// and leaves it off; a new secret replaces the old at once, is shown once and kept only as its
// hash; Stop turns it off for good.
TEST(LiveFeed, TheMenuTurnsItOnShowsTheAddressAndMakesSecrets) {
    test::ShellHarness h;
    h.shell.Prepare();
    h.shell.Start();
    h.feed.refuse = true;
    h.shell.Choose({MenuCommand::LiveFeed});
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_NE(h.host.notes[0].find("127.0.0.1:48620 is in use"), std::string::npos);
    EXPECT_FALSE(h.shell.FeedOn());
    EXPECT_FALSE(h.settings.values.contains("feed/on"));

    h.feed.refuse = false;
    h.shell.Choose({MenuCommand::LiveFeed});
    EXPECT_TRUE(h.shell.FeedOn());
    EXPECT_EQ(h.settings.values["feed/on"], "true");
    ASSERT_EQ(h.host.copyTexts.size(), 1u);
    EXPECT_EQ(h.host.copyTexts[0].text, "http://127.0.0.1:48620/");

    h.shell.Choose({MenuCommand::FeedSecret});
    ASSERT_EQ(h.host.copyTexts.size(), 2u);
    const std::string token = h.host.copyTexts[1].text;
    EXPECT_EQ(token.size(), 32u);
    const std::string kept = h.settings.values["feed/secret"];
    EXPECT_EQ(kept, FeedTokenHash(h.crypto, token));
    h.crypto.fails = true;  // a system that cannot make one: the note, and the old one holds
    h.shell.Choose({MenuCommand::FeedSecret});
    EXPECT_EQ(h.host.copyTexts.size(), 2u);
    EXPECT_EQ(h.settings.values["feed/secret"], kept);
    EXPECT_NE(h.host.notes.back().find("No feed secret was made"), std::string::npos);
    h.crypto.fails = false;
    EXPECT_EQ(h.feed.secretHash, kept);
    EXPECT_EQ(h.settings.values["feed/secret"].find(token), std::string::npos);
    // One made by another process (brinecount --feed-secret) is taken at the next poll.
    h.settings.values["feed/secret"] = std::string(64, 'a');
    h.host.Fire(ShellTimer::Poll);
    EXPECT_EQ(h.feed.secretHash, std::string(64, 'a'));

    h.shell.Choose({MenuCommand::StopFeed});
    EXPECT_FALSE(h.feed.running);
    EXPECT_EQ(h.settings.values["feed/on"], "false");
}

}  // namespace
}  // namespace brine
