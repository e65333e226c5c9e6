// The live feed's HTTP server, on a thread of its own: it listens on 127.0.0.1 and ::1 only
// (both or neither), judges each request by JudgeFeedRequest before anything runs, serves the
// page, the state and the push stream from what the window's thread last published, and hands
// actions to the window's thread. Every client is bounded: the size of a request, the number of
// connections, the time a request may take to arrive and a write to be taken, and the events
// waiting for a client that does not read (the oldest are dropped). A fault on the server's
// thread is told through `fault` and the serving goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "feed/FeedEndpoint.h"
#include "feed/FeedLimits.h"
#include "feed/FeedSecret.h"

namespace brine {

struct FeedServerCore;

class FeedServer : public FeedEndpoint {
  public:
    // `page`: the overlay page served at /.
    FeedServer(const Crypto& crypto, FeedAct act, FeedFault fault, std::string page,
               FeedLimits limits = {});
    ~FeedServer() override;
    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;

    // Port 0 takes a free one (Port tells which).
    std::optional<FeedRefusal> Start(std::uint16_t port, std::string firstState) override;
    void Stop();
    std::uint16_t Port() const override;

    // From the window's thread: the state now (its JSON), sent to every push stream.
    void Publish(std::string stateJson) override;
    // The SHA-256 of the secret, as the settings keep it; "" for none (no action runs).
    void SetSecretHash(std::string hash) override;
    // How many connections are open now.
    int Connections() const;

  private:
    std::shared_ptr<FeedServerCore> core_;
};

}  // namespace brine
