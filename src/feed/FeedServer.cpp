#include "feed/FeedServer.h"

// Boost 1.74's Asio uses std::exchange without including its header.
#include <utility>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "feed/FeedPage.h"
#include "feed/FeedRequest.h"

namespace brine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// A header's value, by its field or its name; none when the request has none.
template <typename Key>
std::optional<std::string_view> Field(const http::request_header<>& head, const Key& key) {
    const auto found = head.find(key);
    if (found == head.end()) {
        return std::nullopt;
    }
    return std::string_view(found->value().data(), found->value().size());
}

}  // namespace

class FeedSession;

struct FeedServer::Core {
    const FeedCrypto& crypto;
    Act act;
    FeedLimits limits;
    std::unique_ptr<asio::io_context> io = std::make_unique<asio::io_context>();
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::mutex postMutex;
    bool running = false;
    std::vector<std::unique_ptr<tcp::acceptor>> acceptors;
    std::thread thread;
    std::uint16_t port = 0;
    std::atomic<int> connections{0};
    std::mutex secretMutex;
    std::string secretHash;
    // Only on the server's thread:
    std::shared_ptr<const std::string> state = std::make_shared<const std::string>("{}");
    std::set<std::shared_ptr<FeedSession>> streams;
    std::set<std::shared_ptr<FeedSession>> answering;  // waiting for the window's reply
    std::weak_ptr<Core> self;
    std::string page;
    std::string pagePolicy;

    Core(const FeedCrypto& c, Act a, FeedLimits l) : crypto(c), act(std::move(a)), limits(l) {}

    bool IsSecret(std::string_view token) {
        std::string hash;
        {
            const std::lock_guard<std::mutex> lock(secretMutex);
            hash = secretHash;
        }
        return !hash.empty() && FeedTokenMatches(crypto, token, hash);
    }
    void Accept(tcp::acceptor& acceptor);
    // Runs `task` on the server's thread, unless the server has stopped.
    template <typename Task>
    void Post(Task task) {
        const std::lock_guard<std::mutex> lock(postMutex);
        if (running) {
            asio::post(*io, std::move(task));
        }
    }
};

// One connection: requests read one at a time within the time limit, each judged, answered,
// and on /events turned into a push stream.
class FeedSession : public std::enable_shared_from_this<FeedSession> {
  public:
    // The core outlives its sessions: each goes with the server's context, or before.
    FeedSession(FeedServer::Core* core, tcp::socket socket)
        : core_(core),
          stream_(std::move(socket)),
          buffer_(core->limits.headerBytes + core->limits.bodyBytes),
          keepAlive_(*core->io) {
        ++core_->connections;
    }
    ~FeedSession() { --core_->connections; }

    void Read() {
        parser_.emplace();
        parser_->header_limit(static_cast<std::uint32_t>(core_->limits.headerBytes));
        parser_->body_limit(core_->limits.bodyBytes);
        stream_.expires_after(core_->limits.requestTime);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             self->Judge(error);
                         });
    }

    // A state for the push stream; the oldest waiting are dropped past the bound.
    void Push(const std::shared_ptr<const std::string>& state) {
        waiting_.push_back(Message(*state));
        while (waiting_.size() > core_->limits.waitingEvents) {
            waiting_.pop_front();
        }
        WriteNext();
    }

    // The window's reply to an action.
    void Answered(const std::string& reply, bool again) {
        if (core_->answering.erase(shared_from_this()) == 0) {
            return;  // answered already, as too late
        }
        keepAlive_.cancel();
        Answer(reply == "ok\n" ? 200 : 409, "text/plain; charset=utf-8", reply, again);
    }

  private:
    FeedServer::Core* core_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::deque<std::string> waiting_;
    std::string writing_;
    bool streaming_ = false;
    bool busy_ = false;
    asio::steady_timer keepAlive_;

    static std::string Message(const std::string& state) { return "data: " + state + "\n\n"; }

    void Judge(beast::error_code error) {
        if (error) {
            if (error == http::error::header_limit || error == http::error::buffer_overflow) {
                Answer(431, "text/plain; charset=utf-8", "the request's head is too large\n",
                       false);
            } else if (error == http::error::body_limit) {
                Answer(413, "text/plain; charset=utf-8", "the request's body is too large\n",
                       false);
            } else {
                Close();
            }
            return;
        }
        const http::request<http::string_body>& request = parser_->get();
        const FeedRequest asked{
            std::string_view(request.method_string().data(), request.method_string().size()),
            std::string_view(request.target().data(), request.target().size()),
            Field(request, http::field::host),
            Field(request, http::field::origin),
            Field(request, beast::string_view("Sec-Fetch-Site")),
            Field(request, http::field::authorization),
            request.count(http::field::host) > 1 || request.count(http::field::origin) > 1 ||
                request.count(http::field::authorization) > 1};
        const FeedVerdict verdict = JudgeFeedRequest(
            asked, core_->port, [this](std::string_view token) { return core_->IsSecret(token); });
        const bool again = request.keep_alive();
        switch (verdict.route) {
            case FeedRoute::Refused:
                Answer(verdict.status, "text/plain; charset=utf-8", verdict.reason + "\n", false);
                return;
            case FeedRoute::Page:
                Answer(200, "text/html; charset=utf-8", core_->page, again, true);
                return;
            case FeedRoute::State:
                Answer(200, "application/json", *core_->state, again);
                return;
            case FeedRoute::Events:
                Stream();
                return;
            case FeedRoute::Action: {
                stream_.expires_never();
                core_->answering.insert(shared_from_this());
                // A window that never answers does not hold the connection for good.
                keepAlive_.expires_after(core_->limits.answerTime);
                keepAlive_.async_wait([self = shared_from_this()](beast::error_code error) {
                    if (!error && self->core_->answering.erase(self) > 0) {
                        self->Answer(503, "text/plain; charset=utf-8",
                                     "the window did not answer in time\n", false);
                    }
                });
                core_->act(verdict.action, [owner = core_->self, session = weak_from_this(),
                                            again](std::string reply) {
                    if (const std::shared_ptr<FeedServer::Core> core = owner.lock()) {
                        core->Post([session, again, reply = std::move(reply)] {
                            if (const std::shared_ptr<FeedSession> self = session.lock()) {
                                self->Answered(reply, again);
                            }
                        });
                    }
                });
                return;
            }
        }
    }

    void Headers(http::response_header<>& head, int status, std::string_view type, bool page) {
        head.result(static_cast<unsigned>(status));
        head.set(http::field::server, "Brinecount");
        head.set(http::field::content_type, beast::string_view(type.data(), type.size()));
        head.set(http::field::cache_control, "no-store");
        head.set("X-Content-Type-Options", "nosniff");
        head.set("Referrer-Policy", "no-referrer");
        head.set("Cross-Origin-Resource-Policy", "same-origin");
        if (page) {
            head.set("Content-Security-Policy", core_->pagePolicy);
            head.set("X-Frame-Options", "SAMEORIGIN");
        }
    }

    void Answer(int status, std::string_view type, std::string body, bool again,
                bool page = false) {
        auto response = std::make_shared<http::response<http::string_body>>();
        Headers(response->base(), status, type, page);
        response->version(11);
        response->keep_alive(again);
        response->body() = std::move(body);
        response->prepare_payload();
        stream_.expires_after(core_->limits.writeTime);
        http::async_write(
            stream_, *response,
            [self = shared_from_this(), response, again](beast::error_code error, std::size_t) {
                if (error || !again) {
                    self->Close();
                } else {
                    self->Read();
                }
            });
    }

    // The push stream: its head, the whole state, then one message for each change.
    void Stream() {
        streaming_ = true;
        core_->streams.insert(shared_from_this());
        http::response_header<> head;
        Headers(head, 200, "text/event-stream", false);
        head.version(11);
        std::ostringstream text;
        text << head;
        writing_ = text.str() + Message(*core_->state);
        busy_ = true;
        Write();
        WatchForGoing();
    }

    // A stream's client sends nothing more; a read that ends tells it went away.
    void WatchForGoing() {
        stream_.socket().async_wait(
            tcp::socket::wait_read, [self = shared_from_this()](beast::error_code error) {
                if (!self->streaming_) {
                    return;
                }
                char byte = 0;
                beast::error_code read;
                const std::size_t got =
                    self->stream_.socket().read_some(asio::buffer(&byte, 1), read);
                if (error || read || got == 0) {
                    self->Close();
                } else {
                    self->WatchForGoing();
                }
            });
    }

    void Write() {
        stream_.expires_after(core_->limits.writeTime);
        asio::async_write(stream_, asio::buffer(writing_),
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              self->busy_ = false;
                              if (error) {
                                  self->Close();
                                  return;
                              }
                              self->stream_.expires_never();
                              self->WriteNext();
                          });
    }

    void WriteNext() {
        if (busy_ || !streaming_) {
            return;
        }
        if (waiting_.empty()) {
            WaitIdle();
            return;
        }
        writing_ = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        Write();
    }

    // A comment on an idle stream finds a client that went away.
    void WaitIdle() {
        keepAlive_.expires_after(core_->limits.keepAlive);
        keepAlive_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (error || self->busy_ || !self->streaming_) {
                return;
            }
            self->writing_ = ": still here\n\n";
            self->busy_ = true;
            self->Write();
        });
    }

    void Close() {
        keepAlive_.cancel();
        if (streaming_) {
            streaming_ = false;
            core_->streams.erase(shared_from_this());
        }
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.close();
    }
};

void FeedServer::Core::Accept(tcp::acceptor& acceptor) {
    acceptor.async_accept([self = this, &acceptor](beast::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) {
            return;
        }
        if (error) {
            // Out of descriptors, say: a moment's pause rather than a spin.
            auto pause =
                std::make_shared<asio::steady_timer>(*self->io, std::chrono::milliseconds(100));
            pause->async_wait(
                [self, &acceptor, pause](beast::error_code) { self->Accept(acceptor); });
            return;
        }
        {
            if (self->connections.load() >= self->limits.connections) {
                beast::error_code ignored;
                socket.close(ignored);  // over the bound: refused before a byte is read
            } else {
                auto session = std::make_shared<FeedSession>(self, std::move(socket));
                session->Read();
            }
        }
        self->Accept(acceptor);
    });
}

FeedServer::FeedServer(const FeedCrypto& crypto, Act act, std::string page, FeedLimits limits)
    : core_(std::make_shared<Core>(crypto, std::move(act), limits)) {
    core_->self = core_;
    core_->pagePolicy = FeedPagePolicy(crypto, page);
    core_->page = std::move(page);
}

FeedServer::~FeedServer() {
    Stop();
}

bool FeedServer::Start(std::uint16_t port, std::string& why) {
    if (!core_->io || core_->thread.joinable()) {
        why = "the feed's server starts once";
        return false;
    }
    const auto listen = [this](const asio::ip::address& address, std::uint16_t on,
                               beast::error_code& error) -> std::unique_ptr<tcp::acceptor> {
        auto acceptor = std::make_unique<tcp::acceptor>(*core_->io);
        const tcp::endpoint endpoint(address, on);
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
    };
    beast::error_code error;
    auto v4 = listen(asio::ip::make_address("127.0.0.1"), port, error);
    if (!v4) {
        why = "127.0.0.1:" + std::to_string(port) + " cannot be listened on: " + error.message();
        return false;
    }
    core_->port = v4->local_endpoint().port();
    // ::1 too, where the system has it; the feed works on 127.0.0.1 without it.
    beast::error_code v6Error;
    auto v6 = listen(asio::ip::make_address("::1"), core_->port, v6Error);
    core_->acceptors.push_back(std::move(v4));
    if (v6) {
        core_->acceptors.push_back(std::move(v6));
    }
    for (const auto& acceptor : core_->acceptors) {
        core_->Accept(*acceptor);
    }
    core_->work.emplace(core_->io->get_executor());
    core_->running = true;
    core_->thread = std::thread([core = core_.get()] { core->io->run(); });
    return true;
}

void FeedServer::Stop() {
    if (!core_->thread.joinable()) {
        return;
    }
    core_->Post([core = core_.get()] {
        for (const auto& acceptor : core->acceptors) {
            beast::error_code ignored;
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
