/*
 * Puts the server's public calls over a shared core that owns the sockets, the thread and the
 * state. The constructor prepares the page, its policy and the judge; Start binds the loopback
 * addresses and only then lets the core begin its thread. After that, new states go through the
 * core's Publish, while the secret's hash is changed under its own mutex.
 */
#include "feed/FeedServer.h"

#include "feed/FeedPage.h"
#include "feed/FeedRequest.h"
#include "feed/FeedServerCore.h"
#include "feed/ListenOn.h"
#include "feed/LoopbackListen.h"

namespace brine {

namespace asio = boost::asio;
using error_code = boost::system::error_code;

namespace {

// Turns the feed's verdict into what a session does next. The page's query is dropped, since the
// page's script reads it from its own address in the browser.
SessionVerdict Judged(FeedServerCore& core, const SessionAsk& ask) {
    const FeedRequest asked{ask.method,    ask.target,        ask.host,    ask.origin,
                            ask.fetchSite, ask.authorization, ask.repeated};
    const FeedVerdict verdict = JudgeFeedRequest(
        asked, core.port, [&core](std::string_view token) { return core.IsSecret(token); });
    switch (verdict.route) {
        case FeedRoute::Refused:
            return {SessionTurn::Answer, verdict.status, verdict.reason + "\n"};
        case FeedRoute::Page:
            return {SessionTurn::Page};
        case FeedRoute::State:
            return {SessionTurn::State};
        case FeedRoute::Events:
            return {SessionTurn::Stream};
        case FeedRoute::Action:
            return {SessionTurn::Act, 200, {}, verdict.action};
    }
    return {SessionTurn::Answer, 500, "no rule for this request\n"};
}

}  // namespace

FeedServer::FeedServer(const Crypto& crypto, FeedAct act, FeedFault fault, std::string page,
                       FeedLimits limits)
    : core_(std::make_shared<FeedServerCore>(crypto, std::move(act), std::move(fault), limits)) {
    core_->self = core_;
    // The policy is computed from the same text that is stored, so its hashes fit what is served;
    // `page` is copied because both need it.
    core_->pages.push_back({page, FeedPagePolicy(crypto, page)});
    // The judge lives inside the core, so it holds a plain pointer; a shared one would keep the
    // core alive for good.
    core_->judge = [core = core_.get()](const SessionAsk& ask) { return Judged(*core, ask); };
}

FeedServer::~FeedServer() {
    Stop();
}

std::optional<FeedRefusal> FeedServer::Start(std::uint16_t port, std::string firstState) {
    // While running the thread is joinable, and after a stop io is gone, so either way a second
    // start is refused. A start that failed to bind changes neither and may be tried again.
    if (!core_->io || core_->thread.joinable()) {
        return FeedRefusal{"the feed's server starts once"};
    }
    // Served from the first request on: no client ever meets an empty state.
    core_->state = std::make_shared<const std::string>(std::move(firstState));
    const auto bind = [this](bool v6, std::uint16_t on) {
        error_code error;
        const asio::ip::address loopback = v6 ? asio::ip::address(asio::ip::address_v6::loopback())
                                              : asio::ip::address(asio::ip::address_v4::loopback());
        auto acceptor = ListenOn(*core_->io, loopback, on, error);
        AddressTry tried;
        if (acceptor) {
            tried.result = AddressTry::Result::Listening;
            // Read back from the socket, as asking for port 0 leaves the choice to the system.
            tried.port = acceptor->local_endpoint().port();
            core_->acceptors.push_back(std::move(acceptor));
        } else {
            // A missing address is reported as such only for IPv6; for IPv4 the same error counts
            // as a refusal.
            tried.result = v6 && NoSuchAddress(error) ? AddressTry::Result::NoSuchAddress
                                                      : AddressTry::Result::Refused;
            tried.why = error.message();
            tried.passing = PassingRefusal(error);
        }
        return tried;
    };
    const auto listened = ListenOnLoopback(port, bind, [this] { core_->acceptors.clear(); });
    if (const FeedRefusal* refused = std::get_if<FeedRefusal>(&listened)) {
        return *refused;
    }
    // The port is set before the thread starts, because the judge compares each request's Host
    // with it.
    core_->port = std::get<std::uint16_t>(listened);
    core_->Begin();
    return std::nullopt;
}

void FeedServer::Stop() {
    // End returns at once when no thread is running, so the destructor may follow an earlier Stop.
    core_->End();
}

std::uint16_t FeedServer::Port() const {
    return core_->port;
}

int FeedServer::Connections() const {
    return core_->connections.load();
}

void FeedServer::Publish(std::string stateJson) {
    core_->Publish(std::move(stateJson));
}

void FeedServer::SetSecretHash(std::string hash) {
    // The hash is replaced directly and not by a posted task, so the new one is in place when this
    // returns, whether or not the server has started.
    const std::lock_guard<std::mutex> lock(core_->secretMutex);
    core_->secretHash = std::move(hash);
}

}  // namespace brine
