// What the shell asks of the phone remote's server: to listen on a private address, to send the
// state on, to pair a phone and to forget one. RemoteServer is the one on a socket; a test's
// records what it was given.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "feed/FeedEndpoint.h"
#include "remote/PairedPhones.h"

namespace brine {

// What the server tells the window's thread from its own: a phone paired (under its name) or
// was seen, so the kept phones changed.
enum class PhoneNews { Paired, Seen };
using RemoteNews = std::function<void(PhoneNews news, std::string name)>;

class RemoteEndpoint {
  public:
    virtual ~RemoteEndpoint() = default;
    // Listens on `address` alone; `firstState` is served from the first request on. None when
    // listening, else why not.
    virtual std::optional<FeedRefusal> Start(const std::string& address, std::uint16_t port,
                                             std::string firstState) = 0;
    virtual std::uint16_t Port() const = 0;
    virtual void Publish(std::string stateJson) = 0;
    // A new pairing address, "http://ADDRESS:PORT/#t=TICKET", good once and for five minutes;
    // any earlier one stops working. None when the system's randomness failed.
    virtual std::optional<std::string> NewPairing() = 0;
    // The phones as they stand now, and as the settings keep them.
    virtual std::vector<PairedPhone> Phones() const = 0;
    virtual std::string KeptPhones() const = 0;
    // Forgets a phone at once: its open connection closes and its key stops working.
    virtual void Forget(const std::string& phoneId) = 0;
    virtual void Rename(const std::string& phoneId, const std::string& name) = 0;
};

}  // namespace brine
