// The phone remote's HTTP server: the feed's sessions, limits and thread under the remote's own
// judge (RemoteExchange over a RemoteDesk), listening on one private address only, while on.
// Its push stream sends each state signed for its connection: "data: COUNTER PROOF STATE".
// The desk is shared by the server's thread (requests) and the window's (pairing, forgetting),
// under one lock.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "feed/FeedLimits.h"
#include "remote/RemoteDesk.h"
#include "remote/RemoteEndpoint.h"

namespace brine {

struct FeedServerCore;

class RemoteServer : public RemoteEndpoint {
  public:
    // The clocks the desk's rules run on; a test's may run ahead.
    using SteadyClock = std::function<RemoteDesk::Clock::time_point()>;
    using WallClock = std::function<std::int64_t()>;

    // `page`: the phone's page, served at /.
    // A phone needs two connections, its stream and its taps; one device holds at most this
    // many, so it cannot take every one the server has.
    static constexpr int kConnectionsPerAddress = 8;

    RemoteServer(const Crypto& crypto, FeedAct act, FeedFault fault, RemoteNews news,
                 std::string page, PairedPhones phones, FeedLimits limits = {},
                 SteadyClock steady = {}, WallClock wall = {});
    ~RemoteServer() override;
    RemoteServer(const RemoteServer&) = delete;
    RemoteServer& operator=(const RemoteServer&) = delete;

    std::optional<FeedRefusal> Start(const std::string& address, std::uint16_t port,
                                     std::string firstState) override;
    void Stop();
    std::uint16_t Port() const override;
    void Publish(std::string stateJson) override;
    std::optional<std::string> NewPairing() override;
    std::vector<PairedPhone> Phones() const override;
    std::string KeptPhones() const override;
    void Forget(const std::string& phoneId) override;
    void Rename(const std::string& phoneId, const std::string& name) override;
    int Connections() const;

  private:
    struct Shared;
    std::shared_ptr<FeedServerCore> core_;
    std::unique_ptr<Shared> shared_;
};

}  // namespace brine
