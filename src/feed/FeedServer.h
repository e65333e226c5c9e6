// The live feed's HTTP server, on a thread of its own: it listens on 127.0.0.1 and ::1 only,
// judges each request by JudgeFeedRequest before anything runs, serves the page, the state and
// the push stream from what the window's thread last published, and hands actions to the
// window's thread. Every client is bounded: the size of a request, the number of connections,
// the time a request may take to arrive and a write to be taken, and the events waiting for a
// client that does not read (the oldest are dropped).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "action/PlayerAction.h"
#include "feed/FeedEndpoint.h"
#include "feed/FeedSecret.h"

namespace brine {

struct FeedLimits {
    std::size_t headerBytes = 8 * 1024;
    std::size_t bodyBytes = 1024;
    int connections = 32;
    std::chrono::milliseconds requestTime{10000};  // for a request to arrive whole
    std::chrono::milliseconds writeTime{10000};    // for a client to take what is written
    std::chrono::milliseconds keepAlive{15000};    // a comment on an idle push stream
    std::chrono::milliseconds answerTime{30000};   // for the window to answer an action
    std::size_t waitingEvents = 16;
};

class FeedServer : public FeedEndpoint {
  public:
    using Act = FeedAct;

    // `page`: the overlay page served at /.
    FeedServer(const FeedCrypto& crypto, Act act, std::string page, FeedLimits limits = {});
    ~FeedServer() override;
    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;

    // Listens on the port and serves; false, with the reason in `why`, when 127.0.0.1 cannot
    // be had on it. Port 0 takes a free one (Port tells which).
    bool Start(std::uint16_t port, std::string& why) override;
    void Stop();
    std::uint16_t Port() const override;

    // From the window's thread: the state now (its JSON), sent to every push stream.
    void Publish(std::string stateJson) override;
    // The SHA-256 of the secret, as the settings keep it; "" for none (no action runs).
    void SetSecretHash(std::string hash) override;
    // How many connections are open now.
    int Connections() const;

    struct Core;  // what the server's thread works with

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace brine
