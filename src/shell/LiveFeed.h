// The live feed as the player turns it on and off: the server listening on the settings' port
// while on, the state published after every handler that changed it (whatever ran it), the
// secret taken from the settings at each poll (so one made by brinecount --feed-secret counts
// within a second), and
// the actions it receives run on the window's thread through the command route's way in.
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
#include "shell/WindowHost.h"

namespace brine {

class LiveFeed {
  public:
    // Runs an action as --send does, on the window's thread; the reply is --send's.
    using Tap = std::function<void(PlayerAction, std::function<void(const std::string&)>)>;
    // Makes the server; called when the feed is turned on.
    using MakeEndpoint = std::function<std::unique_ptr<FeedEndpoint>(FeedAct act)>;

    LiveFeed(PlayerSettings& settings, WindowHost& host, const FeedCrypto& crypto, const Face& face,
             const Tally& tally, Tap tap, MakeEndpoint make);

    // At the start: on when the settings say so; a port that cannot be had is named in the
    // returned note, and the feed stays off for this run.
    std::optional<std::string> Resume();
    // The menu: on (kept in the settings), or the reason it cannot be; and off.
    std::optional<std::string> TurnOn();
    void TurnOff();
    // Closing: the server stops; the settings keep the feed on for the next start.
    void Close();
    bool On() const { return endpoint_ != nullptr; }
    // "http://127.0.0.1:PORT/".
    std::string Address() const;
    // A new secret replaces the old at once; the token is returned to be shown once. None, with
    // nothing changed, when the system's randomness or hash failed.
    std::optional<std::string> NewSecret();

    // After every handler: the state, when it changed, goes out with the next version.
    void Follow();
    // At each poll: the secret as the settings hold it now.
    void TakeSecret();

  private:
    PlayerSettings& settings_;
    WindowHost& host_;
    const FeedCrypto& crypto_;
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

    std::optional<std::string> Listen();
};

}  // namespace brine
