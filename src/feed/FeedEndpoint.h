// What the shell asks of the feed's server: to listen, to send the state on, and to know the
// secret. FeedServer is the one on a socket; a test's records what it was given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "action/PlayerAction.h"

namespace brine {

// An action that passed every rule, from the server's thread; `answer` takes the reply (as
// --send prints it) from any thread, once.
using FeedAct = std::function<void(PlayerAction action, std::function<void(std::string)> answer)>;

class FeedEndpoint {
  public:
    virtual ~FeedEndpoint() = default;
    // False, with the reason in `why`, when the port cannot be had.
    virtual bool Start(std::uint16_t port, std::string& why) = 0;
    virtual std::uint16_t Port() const = 0;
    virtual void Publish(std::string stateJson) = 0;
    virtual void SetSecretHash(std::string hash) = 0;
};

}  // namespace brine
