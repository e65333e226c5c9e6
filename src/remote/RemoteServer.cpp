/*
 * Joins the socket server in `core_` to the remote's rules in Shared. The core asks `judge` about
 * a request and `frame` for what a stream is sent; both, like the window's calls, work on the desk
 * under one mutex. The constructor sets up the pages and both callbacks, Start fills in the
 * address and the exchange before it lets the core begin, and the destructor stops it. Streams are
 * closed and news is told only after the mutex is let go.
 */
#include "remote/RemoteServer.h"

#include <chrono>

#include "feed/FeedPage.h"
#include "feed/FeedServerCore.h"
#include "feed/ListenOn.h"
#include "remote/CodePage.h"
#include "remote/PrivateAddress.h"
#include "remote/RemoteExchange.h"

namespace brine {

namespace asio = boost::asio;
using error_code = boost::system::error_code;

// `mutex` guards the desk, the exchange and the host. The struct must stay at one place in memory,
// as the exchange refers to the desk beside it and the core's callbacks hold its plain address.
struct RemoteServer::Shared {
    const Crypto& crypto;
    RemoteNews news;
    SteadyClock steady;
    WallClock wall;
    mutable std::mutex mutex;
    RemoteDesk desk;
    std::optional<RemoteExchange> exchange;  // once listening, for its address
    std::string host;

    Shared(const Crypto& c, RemoteNews n, SteadyClock s, WallClock w, PairedPhones phones)
        : crypto(c),
          news(std::move(n)),
          steady(std::move(s)),
          wall(std::move(w)),
          desk(c, std::move(phones)) {}

    SessionVerdict Judge(FeedServerCore& core, const SessionAsk& ask);
    std::optional<std::string> Frame(const std::string& nonce, const std::string& state);
};

SessionVerdict RemoteServer::Shared::Judge(FeedServerCore& core, const SessionAsk& ask) {
    const RemoteRequest request{
        ask.method,   ask.target, ask.host,   ask.origin, ask.authorization.has_value(),
        ask.repeated, ask.body,   ask.address};
    RemoteAnswer answer;
    std::vector<std::string> closed;
    std::optional<std::pair<PhoneNews, std::string>> told;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!exchange) {
            return {SessionTurn::Answer, 503, "the remote is not listening\n"};
        }
        answer = exchange->Answer(request, steady(), wall());
        // Taken under the same lock as the answer, so the nonces an opening has just closed are
        // dropped with this very request.
        closed = desk.TakeClosed();
        const auto nameOf = [this](const std::string& id) {
            const PairedPhone* phone = desk.Phones().Find(id);
            return phone ? phone->name : std::string();
        };
        if (answer.route == RemoteRoute::Paired) {
            told.emplace(PhoneNews::Paired, nameOf(answer.body));
        } else if (answer.route == RemoteRoute::Stream) {
            const RemoteConnection* connection = desk.Connection(answer.nonce);
            told.emplace(PhoneNews::Seen, connection ? nameOf(connection->PhoneId()) : "");
        }
    }
    if (!closed.empty()) {
        core.CloseStreams(std::move(closed));
    }
    if (told) {
        // Told without the lock: a listener that asks for Phones or KeptPhones from here would
        // otherwise lock the same mutex twice in one thread, which std::mutex does not allow.
        news(told->first, told->second);
    }
    switch (answer.route) {
        case RemoteRoute::Refused:
            return {SessionTurn::Answer, answer.status, std::move(answer.body)};
        case RemoteRoute::Page:
            return {SessionTurn::Page};
        case RemoteRoute::CodePage:
            return {SessionTurn::Page, 200, {}, {}, {}, 1};
        case RemoteRoute::Hello:
        case RemoteRoute::Paired:
            return {SessionTurn::Answer, 200, std::move(answer.body)};
        case RemoteRoute::Stream:
            return {SessionTurn::Stream, 200, {}, {}, std::move(answer.nonce)};
        case RemoteRoute::Tap:
            // The desk has already taken the tap's counter, so the same request sent again is
            // refused whatever becomes of the action.
            return {SessionTurn::Act, 200, {}, answer.action};
    }
    return {SessionTurn::Answer, 500, "no rule for this request\n"};
}

std::optional<std::string> RemoteServer::Shared::Frame(const std::string& nonce,
                                                       const std::string& state) {
    const std::lock_guard<std::mutex> lock(mutex);
    RemoteConnection* connection = desk.Connection(nonce);
    if (connection == nullptr) {
        return std::nullopt;  // forgotten, or opened anew elsewhere
    }
    std::uint64_t counter = 0;
    const std::optional<std::string> proof = connection->Sign(crypto, state, counter);
    if (!proof) {
        return std::nullopt;
    }
    // Counter 7 gives "data: 7 PROOF STATE" and a blank line, which ends a server-sent event. The
    // state must therefore be a single line, and the very text that was signed.
    return "data: " + std::to_string(counter) + " " + *proof + " " + state + "\n\n";
}

RemoteServer::RemoteServer(const Crypto& crypto, FeedAct act, FeedFault fault, RemoteNews news,
                           std::string page, PairedPhones phones, FeedLimits limits,
                           SteadyClock steady, WallClock wall)
    : core_(std::make_shared<FeedServerCore>(crypto, std::move(act), std::move(fault), limits)) {
    // Zero stands for not set, so a caller cannot ask for a limit of zero.
    if (core_->limits.connectionsPerAddress == 0) {
        core_->limits.connectionsPerAddress = kConnectionsPerAddress;
    }
    if (!steady) {
        steady = [] { return RemoteDesk::Clock::now(); };
    }
    if (!wall) {
        wall = [] {
            return static_cast<std::int64_t>(
                std::chrono::duration_cast<std::chrono::seconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count());
        };
    }
    shared_ = std::make_unique<Shared>(crypto, std::move(news), std::move(steady), std::move(wall),
                                       std::move(phones));
    core_->self = core_;
    // The order matters: Judge answers the code page's route with 1, its place in this list
    // counted from 0.
    core_->pages.push_back({page, FeedPagePolicy(crypto, page)});
    const std::string code = CodePageHtml();
    core_->pages.push_back({code, FeedPagePolicy(crypto, code)});
    // Plain pointers: a shared pointer to the core kept inside the core would keep it alive for
    // ever.
    core_->judge = [shared = shared_.get(), core = core_.get()](const SessionAsk& ask) {
        return shared->Judge(*core, ask);
    };
    core_->frame = [shared = shared_.get()](const std::string& nonce, const std::string& state) {
        return shared->Frame(nonce, state);
    };
}

RemoteServer::~RemoteServer() {
    // Runs before the members go, since the callbacks point into `shared_`.
    Stop();
}

std::optional<FeedRefusal> RemoteServer::Start(const std::string& address, std::uint16_t port,
                                               std::string firstState) {
    if (!core_->io || core_->thread.joinable()) {
        return FeedRefusal{"the remote's server starts once"};
    }
    error_code error;
    const asio::ip::address where = asio::ip::make_address(address, error);
    // Tests the parsed address written out afresh, not the caller's text, so what is tested is
    // what is listened on.
    if (error || !IsPrivateAddress(where.to_string())) {
        return FeedRefusal{address + " is not an address of a private network"};
    }
    core_->state = std::make_shared<const std::string>(std::move(firstState));
    auto acceptor = ListenOn(*core_->io, where, port, error);
    if (!acceptor) {
        return FeedRefusal{"it cannot listen on " + address + " port " + std::to_string(port) +
                               " (" + error.message() + ")",
                           PassingRefusal(error)};
    }
    // Read back from the socket: asked for port 0, the system picks a free one, and the host below
    // must name the real one.
    core_->port = acceptor->local_endpoint().port();
    core_->acceptors.push_back(std::move(acceptor));
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        // The exchange compares a request's Host with this text as a whole; the brackets set an
        // IPv6 address's colons apart from the port's.
        shared_->host = (where.is_v6() ? "[" + where.to_string() + "]" : where.to_string()) + ":" +
                        std::to_string(core_->port);
        shared_->exchange.emplace(shared_->desk, shared_->host);
    }
    // Comes last, so that the first request finds the state, the port and the exchange in place.
    core_->Begin();
    return std::nullopt;
}

void RemoteServer::Stop() {
    core_->End();
}

std::uint16_t RemoteServer::Port() const {
    return core_->port;
}

int RemoteServer::Connections() const {
    return core_->connections.load();
}

void RemoteServer::Publish(std::string stateJson) {
    core_->Publish(std::move(stateJson));
}

std::optional<std::string> RemoteServer::NewPairing() {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    if (!shared_->exchange) {
        return std::nullopt;
    }
    const std::optional<std::string> ticket = shared_->desk.Pairing().Issue(shared_->steady());
    if (!ticket) {
        return std::nullopt;
    }
    // A browser keeps the fragment after '#' to itself, so the ticket is not sent when the page is
    // asked for.
    return "http://" + shared_->host + "/#t=" + *ticket;
}

std::vector<PairedPhone> RemoteServer::Phones() const {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->desk.Phones().All();
}

std::string RemoteServer::KeptPhones() const {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->desk.Phones().Encode();
}

void RemoteServer::Forget(const std::string& phoneId) {
    std::vector<std::string> closed;
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        closed = shared_->desk.Forget(phoneId);
    }
    // The desk has dropped the connections by now, so a Frame that comes in between finds none and
    // signs nothing more for this phone.
    core_->CloseStreams(std::move(closed));
}

void RemoteServer::Rename(const std::string& phoneId, const std::string& name) {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->desk.Rename(phoneId, name);
}

}  // namespace brine
