// The live feed as the player turns it on and off: the server listening on the settings' port
// while on, the state published after every handler that changed it (whatever ran it), the
// secret taken from the settings each second (so one made by brinecount --feed-secret counts
// within a second, whatever state the tally is in), and the actions it receives run on the
// window's thread through the command route's way in, unless the server withdrew them first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/Tally.h"
#include "face/Face.h"
#include "feed/FeedEndpoint.h"
#include "feed/FeedSecret.h"
#include "shell/PlayerSettings.h"
#include "shell/WindowDialogs.h"
#include "shell/WindowHandOver.h"
#include "shell/WindowThread.h"

namespace brine {

class LiveFeed {
  public:
    using Tap = WindowTap;
    // Makes the server; called when the feed is turned on.
    using MakeEndpoint = std::function<std::unique_ptr<FeedEndpoint>(FeedAct act, FeedFault fault)>;

    // A port the system still holds for a run that just closed is tried again each second for
    // this many seconds.
    static constexpr int kPortTries = 60;

    LiveFeed(PlayerSettings& settings, WindowThread& thread, WindowDialogs& dialogs,
             const Crypto& crypto, const Face& face, const Tally& tally, Tap tap,
             MakeEndpoint make);

    // At the start: on when the settings say so. A port that cannot be had is named in the
    // returned note, and the feed stays off for this run (or waits for the port, as the note
    // says).
    std::optional<std::string> Resume();
    // The menu: on, kept in the settings, with nothing to say; else the note that says why
    // not, or that it waits for its port and will say when it is on.
    std::optional<std::string> TurnOn();
    void TurnOff();
    // Closing: the server stops; the settings keep the feed on for the next start.
    void Close();
    bool On() const { return endpoint_ != nullptr; }
    // "http://127.0.0.1:PORT/".
    std::string Address() const;
    // A new secret replaces the old at once; the token is returned to be shown once. None, with
    // the reason in `why` and the old secret still in force, when the system's randomness or
    // hash failed or the settings could not keep it.
    std::optional<std::string> NewSecret(std::string& why);

    // After every handler: the state, when it changed, goes out with the next version.
    void Follow();
    // The state's fields as the feed and the phone remote send them.
    static std::string FieldsOf(const Tally& tally, const Face& face);

  private:
    PlayerSettings& settings_;
    WindowThread& thread_;
    WindowDialogs& dialogs_;
    const Crypto& crypto_;
    const Face& face_;
    const Tally& tally_;
    Tap tap_;
    MakeEndpoint make_;
    std::unique_ptr<FeedEndpoint> endpoint_;
    std::string published_;  // the last state sent, without its version
    std::uint64_t version_ = 0;
    std::string secretHash_;
    // Which run of the server an action came from: one queued before the feed stopped or
    // started anew is dropped.
    std::uint64_t run_ = 0;
    int triesLeft_ = 0;    // while waiting for the port
    bool keepOn_ = false;  // the wait began at the menu: the settings learn it once on

    // Listens once; none when on, else the refusal.
    std::optional<FeedRefusal> Listen();
    // The first try of a start, with waiting for a passing refusal.
    std::optional<std::string> Begin(bool fromMenu);
    void TryAgain();
    void StopWaiting();
    // The secret as the settings hold it now.
    void TakeSecret();
};

}  // namespace brine
