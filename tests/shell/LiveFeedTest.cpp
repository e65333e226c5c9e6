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

// What the server hands the window's thread, with the ticket it keeps.
struct Handed {
    std::shared_ptr<FeedTicket> ticket = std::make_shared<FeedTicket>();
    std::string reply;
};

void Hand(FeedOn& h, Handed& handed, PlayerAction action = PlayerAction::OwnHit) {
    h.feed.act(action, handed.ticket, [&handed](std::string r) { handed.reply = std::move(r); });
}

// Runs what the window's thread was handed, and lets a tapped action's button go.
void RunHanded(FeedOn& h) {
    h.host.RunPosted();
    h.Pass(milliseconds(100));
    if (h.host.Running(ShellTimer::TapRelease)) {
        h.host.Fire(ShellTimer::TapRelease);
    }
}

// An action from the feed runs on the window's thread as --send runs it, with --send's reply;
// the ticket it took is no longer the server's to withdraw.
TEST(LiveFeed, AnActionRunsOnTheWindowsThreadWithSendsReply) {
    FeedOn h;
    Handed handed;
    Hand(h, handed);
    EXPECT_EQ(h.State().Home.Hits, 0);  // not on the server's thread
    RunHanded(h);
    EXPECT_EQ(handed.reply, "ok\n");
    EXPECT_EQ(h.State().Home.Hits, 1);
    EXPECT_FALSE(handed.ticket->Withdraw());
}

// An action that does not run: one the server withdrew (its 503) before the window came to it,
// and one queued when the feed stopped or started anew. Neither presses a button, records or
// answers, even once the release timer has fired.
TEST(LiveFeed, AnActionWithdrawnOrQueuedAtAStopNeverRuns) {
    const struct {
        const char* name;
        void (*meanwhile)(FeedOn&, Handed&);
    } cases[] = {
        {"withdrawn by the server",
         [](FeedOn&, Handed& handed) { EXPECT_TRUE(handed.ticket->Withdraw()); }},
        {"the feed stopped", [](FeedOn& h, Handed&) { h.shell.Choose({MenuCommand::StopFeed}); }},
        {"the feed started anew",
         [](FeedOn& h, Handed&) {
             h.shell.Choose({MenuCommand::StopFeed});
             h.shell.Choose({MenuCommand::LiveFeed});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FeedOn h;
        Handed handed;
        Hand(h, handed);
        c.meanwhile(h, handed);
        const std::string data = h.Data();
        RunHanded(h);
        EXPECT_EQ(h.State().Home.Hits, 0);
        EXPECT_EQ(h.Data(), data);
        EXPECT_EQ(handed.reply, "");
        EXPECT_TRUE(h.form.PictureOf(PictureId::Image7).shown) << "no button was left pressed";
    }
}

// The first state goes with the start, before the port opens: no client meets an empty one.
TEST(LiveFeed, TheFirstStateGoesWithTheStart) {
    FeedOn h;
    ASSERT_EQ(h.feed.published.size(), 1u);
    EXPECT_NE(h.feed.published[0].find("\"vessel\":\"Sloop\""), std::string::npos);
    EXPECT_EQ(h.Last("version"), "1");
}

// A secret another process made (brinecount --feed-secret) is taken within a second, whatever
// state the tally is in: a start that failed runs no poll, and the feed's own timer reads it.
TEST(LiveFeed, ASecretMadeElsewhereCountsWithinASecondEvenAfterAFailedStart) {
    test::ShellHarness h;
    h.files.files.erase(test::Harness::kConfig);
    h.settings.values["feed/on"] = "true";
    h.shell.Prepare();
    h.shell.Start();
    ASSERT_EQ(h.host.boxes.size(), 1u) << "the start failed";
    EXPECT_FALSE(h.host.Running(ShellTimer::Poll));
    ASSERT_TRUE(h.feed.running);
    h.settings.values["feed/secret"] = std::string(64, 'b');
    ASSERT_TRUE(h.host.Running(ShellTimer::FeedSecret));
    EXPECT_EQ(h.host.timers[ShellTimer::FeedSecret].interval, milliseconds(1000));
    h.host.Fire(ShellTimer::FeedSecret);
    EXPECT_EQ(h.feed.secretHash, std::string(64, 'b'));
    h.shell.Choose({MenuCommand::StopFeed});
    EXPECT_FALSE(h.host.Running(ShellTimer::FeedSecret));
}

// A fault the server's thread lived through reaches the player as a note, on the window's
// thread.
TEST(LiveFeed, AFaultOfTheServersThreadIsANote) {
    FeedOn h;
    h.feed.fault("bad_alloc");
    EXPECT_TRUE(h.host.notes.empty());
    h.host.RunPosted();
    ASSERT_EQ(h.host.notes.size(), 1u);
    EXPECT_NE(h.host.notes[0].find("bad_alloc"), std::string::npos);
}

// A port the system still holds for a run that just closed (Windows, after clients were
// connected) is tried again each second for up to 60 s, with a note while it waits and one
// when the feed is on or given up; a port another program holds is refused at once.
TEST(LiveFeed, APassingRefusalIsTriedAgainForABoundedTime) {
    {
        test::ShellHarness h;
        h.shell.Prepare();
        h.shell.Start();
        h.feed.refuse = true;
        h.feed.passing = true;
        h.shell.Choose({MenuCommand::LiveFeed});
        ASSERT_EQ(h.host.notes.size(), 1u);
        EXPECT_NE(h.host.notes[0].find("waits for its port"), std::string::npos);
        EXPECT_TRUE(h.host.copyTexts.empty());
        ASSERT_TRUE(h.host.Running(ShellTimer::FeedRetry));
        for (int i = 0; i < 10; ++i) {
            h.host.Fire(ShellTimer::FeedRetry);
        }
        EXPECT_EQ(h.host.notes.size(), 1u) << "no note at each try";
        h.feed.refuse = false;
        h.host.Fire(ShellTimer::FeedRetry);
        EXPECT_TRUE(h.shell.FeedOn());
        EXPECT_FALSE(h.host.Running(ShellTimer::FeedRetry));
        EXPECT_EQ(h.settings.values["feed/on"], "true");
        EXPECT_EQ(h.host.notes.back(), "The live feed is on at http://127.0.0.1:48620/.");
    }
    {
        test::ShellHarness h;
        h.shell.Prepare();
        h.shell.Start();
        h.feed.refuse = true;
        h.feed.passing = true;
        h.shell.Choose({MenuCommand::LiveFeed});
        for (int i = 0; i < LiveFeed::kPortTries; ++i) {
            h.host.Fire(ShellTimer::FeedRetry);
        }
        EXPECT_EQ(h.feed.starts, 1 + LiveFeed::kPortTries) << "bounded";
        EXPECT_FALSE(h.host.Running(ShellTimer::FeedRetry));
        EXPECT_FALSE(h.shell.FeedOn());
        EXPECT_FALSE(h.settings.values.contains("feed/on"));
        EXPECT_NE(h.host.notes.back().find("The live feed is off: 127.0.0.1:48620 is in use"),
                  std::string::npos);
    }
    {
        test::ShellHarness h;
        h.shell.Prepare();
        h.shell.Start();
        h.feed.refuse = true;
        h.shell.Choose({MenuCommand::LiveFeed});
        EXPECT_EQ(h.feed.starts, 1);
        EXPECT_FALSE(h.host.Running(ShellTimer::FeedRetry));
        EXPECT_NE(h.host.notes.back().find("is in use"), std::string::npos);
    }
}

// A new secret the settings cannot keep is not shown as new, and the old one stays in force.
TEST(LiveFeed, ANewSecretThatCannotBeKeptIsNotShownAndTheOldHolds) {
    FeedOn h;
    h.settings.values["feed/secret"] = std::string(64, 'c');
    h.host.Fire(ShellTimer::FeedSecret);
    h.settings.failing = true;
    h.shell.Choose({MenuCommand::FeedSecret});
    EXPECT_TRUE(h.host.copyTexts.empty());
    ASSERT_FALSE(h.host.notes.empty());
    EXPECT_NE(h.host.notes.back().find("cannot be kept in memory.ini (Read-only file system)"),
              std::string::npos);
    EXPECT_NE(h.host.notes.back().find("The secret before still holds."), std::string::npos);
    EXPECT_EQ(h.settings.values["feed/secret"], std::string(64, 'c'));
    h.host.Fire(ShellTimer::FeedSecret);
    EXPECT_EQ(h.feed.secretHash, std::string(64, 'c'));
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
    EXPECT_NE(h.host.notes[0].find("The live feed is off: 127.0.0.1:48620 is in use."),
              std::string::npos);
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
    EXPECT_NE(
        h.host.notes.back().find("No new feed secret: the system's randomness or hash failed"),
        std::string::npos);
    h.crypto.fails = false;
    EXPECT_EQ(h.feed.secretHash, kept);
    EXPECT_EQ(h.settings.values["feed/secret"].find(token), std::string::npos);
    // One made by another process (brinecount --feed-secret) is taken within a second.
    h.settings.values["feed/secret"] = std::string(64, 'a');
    h.host.Fire(ShellTimer::FeedSecret);
    EXPECT_EQ(h.feed.secretHash, std::string(64, 'a'));

    h.shell.Choose({MenuCommand::StopFeed});
    EXPECT_FALSE(h.feed.running);
    EXPECT_EQ(h.settings.values["feed/on"], "false");
}

}  // namespace
}  // namespace brine
