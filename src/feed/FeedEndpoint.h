// What the shell asks of the feed's server: to listen, to send the state on, and to know the
// secret. FeedServer is the one on a socket; a test's records what it was given.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "action/PlayerAction.h"
#include "feed/FeedTicket.h"

namespace brine {

// An action that passed every rule, from the server's thread; it runs only if the window's
// thread takes `ticket` before the server withdraws it. `answer` takes the reply (as --send
// prints it) from any thread, once.
using FeedAct = std::function<void(PlayerAction action, std::shared_ptr<FeedTicket> ticket,
                                   std::function<void(std::string)> answer)>;

// What the server tells the window's thread from its own: a fault it caught and lived through.
using FeedFault = std::function<void(std::string what)>;

// Why a start failed, and whether the port may be had again soon: the system still holds it
// for a run that just closed, and a try a moment later may take it.
struct FeedRefusal {
    std::string why;
    bool passing = false;
};

class FeedEndpoint {
  public:
    virtual ~FeedEndpoint() = default;
    // Listens on every loopback address or on none; `firstState` is served from the first
    // request on. None when listening, else why not.
    virtual std::optional<FeedRefusal> Start(std::uint16_t port, std::string firstState) = 0;
    virtual std::uint16_t Port() const = 0;
    virtual void Publish(std::string stateJson) = 0;
    virtual void SetSecretHash(std::string hash) = 0;
};

}  // namespace brine
