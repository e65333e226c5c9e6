// The phone remote as the player turns it on and off: its server listening on the chosen private
// address while on, the state published after every handler that changed it, a new pairing
// address on each ask, the paired phones kept in the settings whenever one pairs, is seen, is
// renamed or is forgotten, and the taps it receives run on the window's thread through the same
// way in as the live feed's, unless the server withdrew them first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Tally.h"
#include "face/Face.h"
#include "remote/RemoteEndpoint.h"
#include "shell/LiveFeed.h"
#include "shell/PlayerSettings.h"
#include "shell/WindowDialogs.h"
#include "shell/WindowThread.h"

namespace brine {

class PhoneRemote {
  public:
    using MakeEndpoint = std::function<std::unique_ptr<RemoteEndpoint>(
        FeedAct act, FeedFault fault, RemoteNews news, PairedPhones phones)>;
    // The computer's addresses now.
    using ListAddresses = std::function<std::vector<std::string>()>;

    PhoneRemote(PlayerSettings& settings, WindowThread& thread, WindowDialogs& dialogs,
                const Face& face, const Tally& tally, WindowTap tap, MakeEndpoint make,
                ListAddresses addresses);

    // At the start: on when the settings say so; a note when it cannot be.
    std::optional<std::string> Resume();
    // On, kept in the settings, with nothing to say; else the note that says why not.
    std::optional<std::string> TurnOn();
    void TurnOff();
    // Closing: the server stops; the settings keep the remote on for the next start.
    void Close();
    bool On() const { return endpoint_ != nullptr; }

    // The private addresses it may listen on, and the one it listens on (or would).
    std::vector<std::string> Addresses() const;
    std::string Address() const { return address_; }
    // Listens on another of the addresses from now on; a note when it cannot.
    std::optional<std::string> MoveTo(const std::string& address);
    // A new pairing address, good once and for five minutes; none while off or when the
    // system's randomness failed.
    std::optional<std::string> NewPairing();

    std::vector<PairedPhone> Phones() const;
    // Forgets a phone at once (its connection closes, its key stops working) and keeps that;
    // a note when the settings cannot keep it.
    std::optional<std::string> Forget(const std::string& phoneId);
    std::optional<std::string> Rename(const std::string& phoneId, const std::string& name);

    // After every handler: the state, when it changed, goes out.
    void Follow();

  private:
    PlayerSettings& settings_;
    WindowThread& thread_;
    WindowDialogs& dialogs_;
    const Face& face_;
    const Tally& tally_;
    WindowTap tap_;
    MakeEndpoint make_;
    ListAddresses list_;
    std::unique_ptr<RemoteEndpoint> endpoint_;
    std::string address_;
    std::string published_;
    std::uint64_t version_ = 0;
    std::uint64_t run_ = 0;  // a tap queued before a stop or a new start is dropped

    std::optional<std::string> Listen();
    // The phones into the settings; a note when they cannot be kept.
    std::optional<std::string> Keep(const std::string& phones);
    void Heard(PhoneNews news, const std::string& name);
};

}  // namespace brine
