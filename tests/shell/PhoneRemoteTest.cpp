#include "shell/PhoneRemote.h"

#include <gtest/gtest.h>

#include "ShellHarness.h"
#include "shell/CommandExchange.h"
#include "shell/PlayerTexts.h"

namespace brine {
namespace {

using std::chrono::milliseconds;

struct Started : test::ShellHarness {
    explicit Started(bool on = false) {
        if (on) {
            settings.values["remote/on"] = "true";
        }
        shell.Prepare();
        shell.Start();
    }
    // Runs what the window's thread was handed, and lets a tapped action's button go.
    void RunHanded() {
        host.RunPosted();
        Pass(milliseconds(100));
        if (host.Running(ShellTimer::TapRelease)) {
            host.Fire(ShellTimer::TapRelease);
        }
    }
};

PairedPhone Phone(const std::string& id, const std::string& name) {
    PairedPhone phone;
    phone.id = id;
    phone.name = name;
    phone.key.fill(7);
    return phone;
}

// Off by default: nothing is made, nothing listens, nothing is kept; on, it listens on the first
// private address only (not loopback, not a public one) at the settings' port.
TEST(PhoneRemote, OffByDefaultAndOnAPrivateAddressOnly) {
    Started off;
    off.Click(PictureId::Image8);
    EXPECT_EQ(off.remote.made, 0);
    EXPECT_FALSE(off.settings.values.contains("remote/on"));

    Started on(true);
    ASSERT_TRUE(on.remote.running);
    EXPECT_EQ(on.remote.address, "192.168.1.20");
    EXPECT_EQ(on.remote.port, 48621);
    ASSERT_EQ(on.remote.published.size(), 1u);
    EXPECT_NE(on.remote.published[0].find("\"own\":"), std::string::npos);
    on.Click(PictureId::Image8);
    EXPECT_EQ(on.remote.published.size(), 2u) << "each change goes out";
}

// The menu turns it on, keeps that, and shows a pairing address with its code; Stop turns it off.
TEST(PhoneRemote, TheMenuShowsThePairingCodeAndStopEndsIt) {
    Started h;
    h.shell.Choose({MenuCommand::PhoneRemote});
    ASSERT_TRUE(h.remote.running);
    EXPECT_EQ(h.settings.values["remote/on"], "true");
    ASSERT_EQ(h.host.pairings.size(), 1u);
    const auto& shown = h.host.pairings[0];
    EXPECT_EQ(shown.address, "http://192.168.1.20:48621/#t=" + std::string(32, 'a'));
    EXPECT_EQ(shown.addresses, std::vector<std::string>{"192.168.1.20"});
    EXPECT_EQ(shown.chosen, "192.168.1.20");
#ifdef _WIN32
    // No QR encoder in this build: the browser draws the code, from the code page.
    EXPECT_TRUE(shown.code.Empty());
    EXPECT_EQ(h.host.opened,
              std::vector<std::string>{"http://192.168.1.20:48621/code#t=" + std::string(32, 'a')});
    EXPECT_EQ(shown.prompt, kPairingPromptInBrowser);
#else
    // A version-4 code (33 modules) and its quiet zone, six pixels a module.
    EXPECT_EQ(shown.code.width, (33 + 8) * kPairingCodeScale);
    EXPECT_EQ(shown.code.At(0, 0), 0xffffffffu) << "the quiet zone is light";
    EXPECT_EQ(shown.code.At(4 * kPairingCodeScale, 4 * kPairingCodeScale), 0xff000000u)
        << "the finder's corner is dark";
    EXPECT_TRUE(h.host.opened.empty()) << "nothing opens in the browser";
    EXPECT_EQ(shown.prompt, kPairingPrompt);
#endif

    h.shell.Choose({MenuCommand::StopRemote});
    EXPECT_FALSE(h.remote.running);
    EXPECT_EQ(h.settings.values["remote/on"], "false");
}

// With no private address it stays off and says why; the address chosen in the dialog is
// listened on from then on, and kept.
TEST(PhoneRemote, ListensWhereThePlayerChoosesOrSaysWhyNot) {
    Started none;
    none.addresses = {"127.0.0.1", "8.8.8.8", "fe80::1"};
    none.shell.Choose({MenuCommand::PhoneRemote});
    EXPECT_FALSE(none.remote.running);
    ASSERT_FALSE(none.host.notes.empty());
    EXPECT_NE(none.host.notes.back().find("no address on a private network"), std::string::npos);
    EXPECT_FALSE(none.settings.values.contains("remote/on"));

    Started h;
    h.addresses = {"10.1.2.3", "192.168.1.20"};
    h.host.pairingChoice = "192.168.1.20";
    h.shell.Choose({MenuCommand::PhoneRemote});
    ASSERT_EQ(h.host.pairings.size(), 2u) << "a new code for the new address";
    EXPECT_EQ(h.host.pairings[0].chosen, "10.1.2.3");
    EXPECT_EQ(h.host.pairings[1].chosen, "192.168.1.20");
    EXPECT_EQ(h.remote.address, "192.168.1.20");
    EXPECT_EQ(h.settings.values["remote/address"], "192.168.1.20");
}

// A tap runs on the window's thread as --send runs it, with its reply; one the server withdrew
// or one queued before a stop never runs.
TEST(PhoneRemote, ATapRunsOnceTakenAndNeverAfterAStop) {
    for (const bool stopped : {false, true}) {
        Started h(true);
        auto ticket = std::make_shared<FeedTicket>();
        std::string reply;
        h.remote.act(PlayerAction::EnemyHit, ticket, [&reply](std::string r) { reply = r; });
        if (stopped) {
            h.shell.Choose({MenuCommand::StopRemote});
        }
        h.RunHanded();
        EXPECT_EQ(h.State().Enemy.Hits, stopped ? 0 : 1) << stopped;
        EXPECT_EQ(reply, stopped ? "" : "ok\n") << stopped;
    }
}

// A phone that pairs is kept at once and named in a note; forgetting it removes it from the
// server and from the settings, on or off; a rename is kept the same way.
TEST(PhoneRemote, PairedPhonesAreKeptRenamedAndForgotten) {
    Started h(true);
    h.remote.phones.Add(Phone("00000000000000aa", "Pixel 7"));
    h.remote.news(PhoneNews::Paired, "Pixel 7");
    h.host.RunPosted();
    EXPECT_EQ(h.settings.values["remote/phones"], h.remote.phones.Encode());
    ASSERT_FALSE(h.host.notes.empty());
    EXPECT_NE(h.host.notes.back().find("\u201cPixel 7\u201d"), std::string::npos);

    h.host.phoneChoice = PhoneChoice{PhoneChoice::Kind::Rename, "00000000000000aa", "Mine"};
    h.shell.Choose({MenuCommand::PairedPhones});
    ASSERT_EQ(h.host.phoneLists.size(), 1u);
    ASSERT_EQ(h.host.phoneLists[0].size(), 1u);
    EXPECT_EQ(h.host.phoneLists[0][0].name, "Pixel 7");
    EXPECT_EQ(h.host.phoneLists[0][0].seen, "not since pairing");
    EXPECT_EQ(PairedPhones::Decode(h.settings.values["remote/phones"]).All()[0].name, "Mine");

    h.host.phoneChoice = PhoneChoice{PhoneChoice::Kind::Forget, "00000000000000aa", {}};
    h.shell.Choose({MenuCommand::PairedPhones});
    EXPECT_EQ(h.remote.forgotten, std::vector<std::string>{"00000000000000aa"});
    EXPECT_TRUE(PairedPhones::Decode(h.settings.values["remote/phones"]).All().empty());

    // Off: the settings' phones are forgotten there.
    Started off;
    PairedPhones kept;
    kept.Add(Phone("00000000000000bb", "Tablet"));
    off.settings.values["remote/phones"] = kept.Encode();
    off.host.phoneChoice = PhoneChoice{PhoneChoice::Kind::Forget, "00000000000000bb", {}};
    off.shell.Choose({MenuCommand::PairedPhones});
    EXPECT_TRUE(PairedPhones::Decode(off.settings.values["remote/phones"]).All().empty());
    EXPECT_EQ(off.remote.made, 0) << "forgetting does not turn it on";
}

// --pair's request turns the remote on and answers with a fresh pairing address; with no private
// address it answers why not, and the remote stays off.
TEST(PhoneRemote, APairRequestTurnsItOnAndAnswersWithTheAddress) {
    for (const bool privateAddress : {true, false}) {
        Started h;
        if (!privateAddress) {
            h.addresses = {"127.0.0.1"};
        }
        CommandRequest request;
        request.Add(CommandRequest::kPairText);
        std::string reply;
        Serve(request, h.shell, [&reply](const std::string& r) { reply = r; });
        EXPECT_EQ(h.remote.running, privateAddress);
        if (privateAddress) {
            EXPECT_EQ(reply, "ok http://192.168.1.20:48621/#t=" + std::string(32, 'a') + "\n");
            EXPECT_EQ(h.settings.values["remote/on"], "true");
        } else {
            EXPECT_TRUE(reply.starts_with("error: The phone remote is off: ")) << reply;
        }
    }
}

// A phone that pairs just before the remote stops, the window closes or the remote moves is kept
// all the same: the news of it, still on its way to the window, comes after the run is over.
TEST(PhoneRemote, APairingJustBeforeAStopIsKept) {
    const struct {
        const char* name;
        void (*stop)(Started&);
    } cases[] = {
        {"stopped", [](Started& h) { h.shell.Choose({MenuCommand::StopRemote}); }},
        {"the window closed", [](Started& h) { h.shell.Close(); }},
        {"moved",
         [](Started& h) {
             h.addresses = {"192.168.1.20", "10.1.2.3"};
             h.host.pairingChoice = "10.1.2.3";
             h.shell.Choose({MenuCommand::PhoneRemote});
         }},
    };
    for (const auto& c : cases) {
        Started h(true);
        h.remote.phones.Add(Phone("00000000000000aa", "Pixel 7"));
        h.remote.news(PhoneNews::Paired, "Pixel 7");  // posted, not yet run
        c.stop(h);
        h.host.RunPosted();
        ASSERT_EQ(PairedPhones::Decode(h.settings.values["remote/phones"]).All().size(), 1u)
            << c.name;
    }
}

// A forget the settings cannot keep is said: the phone would come back at the next start.
TEST(PhoneRemote, AForgetTheSettingsCannotKeepIsSaid) {
    Started h(true);
    h.remote.phones.Add(Phone("00000000000000aa", "Pixel 7"));
    h.settings.failing = true;
    h.host.phoneChoice = PhoneChoice{PhoneChoice::Kind::Forget, "00000000000000aa", {}};
    h.shell.Choose({MenuCommand::PairedPhones});
    EXPECT_EQ(h.remote.forgotten.size(), 1u) << "its key stops working for this run at once";
    ASSERT_FALSE(h.host.notes.empty());
    EXPECT_NE(h.host.notes.back().find("cannot be kept"), std::string::npos);
}

}  // namespace
}  // namespace brine
