#include "feed/FeedServer.h"

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/steady_timer.hpp>

#include "feed/FeedPage.h"
#include "feed/FeedServerCore.h"
#include "feed/FeedSession.h"
#include "feed/LoopbackListen.h"

namespace brine {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {

// Whether the system may let the port go soon. On Windows an exclusive port stays refused for
// a while after a run that had clients closes it; elsewhere a port in use is another program's.
bool Passing(const error_code& error) {
#ifdef _WIN32
    return error == asio::error::address_in_use || error == asio::error::access_denied;
#else
    (void)error;
    return false;
#endif
}

// Whether the address is one this system does not have (no IPv6, or no ::1 on it).
bool NoSuchAddress(const error_code& error) {
    return error == asio::error::address_family_not_supported ||
           error == boost::system::errc::address_not_available;
}

std::unique_ptr<tcp::acceptor> Listen(asio::io_context& io, const asio::ip::address& address,
                                      std::uint16_t port, error_code& error) {
    auto acceptor = std::make_unique<tcp::acceptor>(io);
    const tcp::endpoint endpoint(address, port);
    acceptor->open(endpoint.protocol(), error);
#ifdef _WIN32
    // No other program may bind the port beside the feed.
    if (!error) {
        acceptor->set_option(
            asio::detail::socket_option::boolean<SOL_SOCKET, SO_EXCLUSIVEADDRUSE>(true), error);
    }
#else
    // A port left in TIME_WAIT by the last run is taken again; on Windows the same option
    // would let another program take the port from under the feed.
    if (!error) {
        acceptor->set_option(asio::socket_base::reuse_address(true), error);
    }
#endif
    if (!error && address.is_v6()) {
        acceptor->set_option(asio::ip::v6_only(true), error);
    }
    if (!error) {
        acceptor->bind(endpoint, error);
    }
    if (!error) {
        acceptor->listen(asio::socket_base::max_listen_connections, error);
    }
    return error ? nullptr : std::move(acceptor);
}

}  // namespace

void FeedServerCore::Accept(tcp::acceptor& acceptor) {
    acceptor.async_accept([self = this, &acceptor](error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) {
            return;
        }
        if (error) {
            // Out of descriptors, say: a moment's pause rather than a spin.
            auto pause =
                std::make_shared<asio::steady_timer>(*self->io, std::chrono::milliseconds(100));
            pause->async_wait([self, &acceptor, pause](error_code) { self->Accept(acceptor); });
            return;
        }
        if (self->connections.load() >= self->limits.connections) {
            error_code ignored;
            socket.close(ignored);  // over the bound: refused before a byte is read
        } else {
            std::make_shared<FeedSession>(self, std::move(socket))->Read();
        }
        self->Accept(acceptor);
    });
}

void FeedServerCore::Run() {
    for (;;) {
        try {
            io->run();
            return;
        } catch (const std::exception& caught) {
            fault(caught.what());
        } catch (...) {
            fault("an unknown fault");
        }
    }
}

FeedServer::FeedServer(const Crypto& crypto, FeedAct act, FeedFault fault, std::string page,
                       FeedLimits limits)
    : core_(std::make_shared<FeedServerCore>(crypto, std::move(act), std::move(fault), limits)) {
    core_->self = core_;
    core_->pagePolicy = FeedPagePolicy(crypto, page);
    core_->page = std::move(page);
}

FeedServer::~FeedServer() {
    Stop();
}

std::optional<FeedRefusal> FeedServer::Start(std::uint16_t port, std::string firstState) {
    if (!core_->io || core_->thread.joinable()) {
        return FeedRefusal{"the feed's server starts once"};
    }
    // Served from the first request on: no client ever meets an empty state.
    core_->state = std::make_shared<const std::string>(std::move(firstState));
    const auto bind = [this](bool v6, std::uint16_t on) {
        error_code error;
        const asio::ip::address loopback = v6 ? asio::ip::address(asio::ip::address_v6::loopback())
                                              : asio::ip::address(asio::ip::address_v4::loopback());
        auto acceptor = Listen(*core_->io, loopback, on, error);
        AddressTry tried;
        if (acceptor) {
            tried.result = AddressTry::Result::Listening;
            tried.port = acceptor->local_endpoint().port();
            core_->acceptors.push_back(std::move(acceptor));
        } else {
            tried.result = v6 && NoSuchAddress(error) ? AddressTry::Result::NoSuchAddress
                                                      : AddressTry::Result::Refused;
            tried.why = error.message();
            tried.passing = Passing(error);
        }
        return tried;
    };
    const auto listened = ListenOnLoopback(port, bind, [this] { core_->acceptors.clear(); });
    if (const FeedRefusal* refused = std::get_if<FeedRefusal>(&listened)) {
        return *refused;
    }
    core_->port = std::get<std::uint16_t>(listened);
    for (const auto& acceptor : core_->acceptors) {
        core_->Accept(*acceptor);
    }
    core_->work.emplace(core_->io->get_executor());
    core_->running = true;
    core_->thread = std::thread([core = core_.get()] { core->Run(); });
    return std::nullopt;
}

void FeedServer::Stop() {
    if (!core_->thread.joinable()) {
        return;
    }
    core_->Post([core = core_.get()] {
        for (const auto& acceptor : core->acceptors) {
            error_code ignored;
            acceptor->close(ignored);
        }
        core->streams.clear();
        core->answering.clear();
        core->work.reset();
        core->io->stop();
    });
    core_->thread.join();
    {
        const std::lock_guard<std::mutex> lock(core_->postMutex);
        core_->running = false;
    }
    // What was left waiting goes now, the sessions with it, while their core is still here.
    core_->acceptors.clear();
    core_->io.reset();
}

std::uint16_t FeedServer::Port() const {
    return core_->port;
}

int FeedServer::Connections() const {
    return core_->connections.load();
}

void FeedServer::Publish(std::string stateJson) {
    core_->Post(
        [core = core_.get(), state = std::make_shared<const std::string>(std::move(stateJson))] {
            core->state = state;
            for (const auto& stream : core->streams) {
                stream->Push(state);
            }
        });
}

void FeedServer::SetSecretHash(std::string hash) {
    const std::lock_guard<std::mutex> lock(core_->secretMutex);
    core_->secretHash = std::move(hash);
}

}  // namespace brine
