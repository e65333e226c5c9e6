/*
 * Carries one connection from request to request by asynchronous steps: a read ends in the judge's
 * verdict, and the verdict ends in an answer, a push stream or an action handed to the window. An
 * answer leads back to reading or closes the connection; a stream never goes back to reading
 * requests. Pending handlers and the core's two sets hold the session by shared_ptr, which keeps
 * it alive between steps. One timer serves both the wait for the window and the pause on an idle
 * stream, as a session is never in both.
 */
#include "feed/FeedSession.h"

#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <sstream>

#include "feed/FeedRequest.h"

namespace brine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr std::string_view kPlainText = "text/plain; charset=utf-8";

// A header's value, by its field or its name; none when the request has none.
template <typename Key>
std::optional<std::string_view> Field(const http::request_header<>& head, const Key& key) {
    // Finds the first field of that name, so a repeated header needs the separate count made in
    // Judge.
    const auto found = head.find(key);
    if (found == head.end()) {
        return std::nullopt;
    }
    // The view points into the request and ends with it, when Read replaces the parser.
    return std::string_view(found->value().data(), found->value().size());
}

}  // namespace

// The buffer's bound is the head and body limits together; a read that would outgrow it fails with
// buffer_overflow, which Judge answers with 431.
FeedSession::FeedSession(FeedServerCore* core, tcp::socket socket, std::string from)
    : core_(core),
      stream_(std::move(socket)),
      buffer_(core->limits.headerBytes + core->limits.bodyBytes),
      from_(std::move(from)),
      keepAlive_(*core->io) {
    // Counted until the destructor, not until Close: a closed session still counts while a handler
    // holds it.
    ++core_->connections;
    if (!from_.empty()) {
        ++core_->connectionsFrom[from_];
    }
}

// On the server's thread, or once it has ended.
FeedSession::~FeedSession() {
    --core_->connections;
    if (!from_.empty()) {
        const auto counted = core_->connectionsFrom.find(from_);
        // The entry goes with the address's last session, so the map does not grow with every
        // client ever seen: of two sessions, the first to go leaves 1, the second erases it.
        if (counted != core_->connectionsFrom.end() && --counted->second <= 0) {
            core_->connectionsFrom.erase(counted);
        }
    }
}

void FeedSession::Read() {
    // A parser reads a single message, so each request gets a new one. buffer_ stays, as it may
    // already hold the start of the next request.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(core_->limits.headerBytes));
    parser_->body_limit(core_->limits.bodyBytes);
    // One limit for head and body together; when it passes, the read fails and Judge closes
    // without an answer.
    stream_.expires_after(core_->limits.requestTime);
    http::async_read(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->Judge(error); });
}

// Close takes the session out of core_->streams, so a caller walking that set must not rely on its
// iterator to this session after the call.
void FeedSession::Push(const std::shared_ptr<const std::string>& state) {
    std::optional<std::string> message = core_->frame(key_, *state);
    if (!message) {
        Close();
        return;
    }
    waiting_.push_back(std::move(*message));
    // With a bound of 2, a third waiting message drops the first. Each is framed from a whole
    // state, so the newest is enough; the one being written is in writing_ and is not dropped.
    while (waiting_.size() > core_->limits.waitingEvents) {
        waiting_.pop_front();
    }
    WriteNext();
}

void FeedSession::Answered(const std::string& reply, bool again) {
    // Erasing the entry claims the right to answer: the reply and AnswerLate both check it, so one
    // action gets one answer.
    if (core_->answering.erase(shared_from_this()) == 0) {
        return;  // answered already, as too late
    }
    keepAlive_.cancel();
    ticket_.reset();
    // The match is exact, newline included: "ok" alone would give 409. A 409 may keep the
    // connection.
    Answer(reply == "ok\n" ? 200 : 409, kPlainText, reply, again);
}

void FeedSession::Judge(beast::error_code error) {
    if (error) {
        if (error == http::error::header_limit || error == http::error::buffer_overflow) {
            // Not kept alive: what is left of the request unread would be taken for the next one.
            Answer(431, kPlainText, "the request's head is too large\n", false);
        } else if (error == http::error::body_limit) {
            Answer(413, kPlainText, "the request's body is too large\n", false);
        } else {
            Close();
        }
        return;
    }
    const http::request<http::string_body>& request = parser_->get();
    beast::error_code unknown;
    // The overload with an error code does not throw when the client has already gone; the address
    // is then empty.
    const tcp::endpoint peer = stream_.socket().remote_endpoint(unknown);
    // The views point into parser_'s request, so they hold for the judge's call but not past the
    // next Read.
    const SessionAsk asked{
        std::string_view(request.method_string().data(), request.method_string().size()),
        std::string_view(request.target().data(), request.target().size()),
        Field(request, http::field::host),
        Field(request, http::field::origin),
        Field(request, beast::string_view("Sec-Fetch-Site")),
        Field(request, http::field::authorization),
        request.count(http::field::host) > 1 || request.count(http::field::origin) > 1 ||
            request.count(http::field::authorization) > 1,
        request.body(),
        unknown ? std::string() : peer.address().to_string()};
    SessionVerdict verdict = core_->judge(asked);
    const bool again = request.keep_alive();
    switch (verdict.turn) {
        case SessionTurn::Answer:
            // An error closes the connection even when the client asked to keep it: 204 may go on,
            // 404 does not.
            Answer(verdict.status, kPlainText, std::move(verdict.body),
                   again && verdict.status < 400);
            return;
        case SessionTurn::Page:
            if (verdict.page < core_->pages.size()) {
                const FeedServerCore::Page& page = core_->pages[verdict.page];
                Answer(200, "text/html; charset=utf-8", page.html, again, &page.policy);
            } else {
                Answer(404, kPlainText, "no such page\n", false);
            }
            return;
        case SessionTurn::State:
            Answer(200, "application/json", *core_->state, again);
            return;
        case SessionTurn::Stream:
            // Set before Stream, which frames the first message under this key.
            key_ = std::move(verdict.stream);
            Stream();
            return;
        case SessionTurn::Act:
            Act(verdict.action, again);
            return;
    }
}

void FeedSession::Act(PlayerAction action, bool again) {
    stream_.expires_never();
    // Entry, ticket and timer are in place before the window hears of the action, since Answered
    // passes over a reply with no entry here.
    core_->answering.insert(shared_from_this());
    ticket_ = std::make_shared<FeedTicket>();
    // A window that never answers does not hold the connection for good.
    keepAlive_.expires_after(core_->limits.answerTime);
    keepAlive_.async_wait([self = shared_from_this(), again](beast::error_code error) {
        if (!error) {
            self->AnswerLate(again, false);
        }
    });
    // The callback holds only weak pointers, so a reply that comes after the server or session has
    // gone is dropped. Post brings it to the server's thread, where the session's members are
    // used.
    core_->act(action, ticket_,
               [owner = core_->self, session = weak_from_this(), again](std::string reply) {
                   if (const std::shared_ptr<FeedServerCore> core = owner.lock()) {
                       core->Post([session, again, reply = std::move(reply)] {
                           if (const std::shared_ptr<FeedSession> self = session.lock()) {
                               self->Answered(reply, again);
                           }
                       });
                   }
               });
}

void FeedSession::AnswerLate(bool again, bool taken) {
    if (!core_->answering.contains(shared_from_this())) {
        return;
    }
    // Withdrawing comes before the 503, as only a successful withdrawal makes its text true. With
    // a limit of 5 seconds, an action not taken gets 503 at 5, and one taken but unanswered 500 at
    // 10. Both close the connection, so a late reply cannot pass for a later action's.
    if (!taken && ticket_ && !ticket_->Withdraw()) {
        // The window took it and is running it: its reply is waited for once more.
        keepAlive_.expires_after(core_->limits.answerTime);
        keepAlive_.async_wait([self = shared_from_this(), again](beast::error_code error) {
            if (!error) {
                self->AnswerLate(again, true);
            }
        });
        return;
    }
    core_->answering.erase(shared_from_this());
    ticket_.reset();
    if (taken) {
        Answer(500, kPlainText, "the window took the action but did not answer in time\n", false);
    } else {
        Answer(503, kPlainText, "the window did not take the action in time; it did not run\n",
               false);
    }
}

void FeedSession::Headers(http::response_header<>& head, int status, std::string_view type,
                          const std::string* page) {
    head.result(static_cast<unsigned>(status));
    head.set(http::field::server, "Brinecount");
    head.set(http::field::content_type, beast::string_view(type.data(), type.size()));
    head.set(http::field::cache_control, "no-store");
    head.set("X-Content-Type-Options", "nosniff");
    head.set("Referrer-Policy", "no-referrer");
    head.set("Cross-Origin-Resource-Policy", "same-origin");
    if (page) {
        head.set("Content-Security-Policy", *page);
        head.set("X-Frame-Options", "SAMEORIGIN");
    }
}

void FeedSession::Answer(int status, std::string_view type, std::string body, bool again,
                         const std::string* page) {
    // Shared with the handler because the write refers to the response until it ends.
    auto response = std::make_shared<http::response<http::string_body>>();
    Headers(response->base(), status, type, page);
    response->version(11);
    response->keep_alive(again);
    response->body() = std::move(body);
    // Sets Content-Length from the body, so the body must be in place first.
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
void FeedSession::Stream() {
    // Set before the first frame, so that a Close on refusal also takes the session out of the
    // set.
    streaming_ = true;
    core_->streams.insert(shared_from_this());
    http::response_header<> head;
    Headers(head, 200, "text/event-stream", nullptr);
    head.version(11);
    std::optional<std::string> first = core_->frame(key_, *core_->state);
    if (!first) {
        Close();
        return;
    }
    std::ostringstream text;
    text << head;
    // The head gives no length, so the stream lasts until the connection closes.
    writing_ = text.str() + *first;
    busy_ = true;
    Write();
    WatchForGoing();
}

// A stream's client sends nothing more; a read that ends tells it went away. Bytes it sends
// anyway are passed over. The read is asynchronous, as every call on the server's thread is:
// that thread serves every client, and Stop joins it from the window's.
void FeedSession::WatchForGoing() {
    // Reads from the socket itself, past tcp_stream's time limits, so it can wait beside the
    // writes for as long as the stream lasts.
    stream_.socket().async_read_some(
        asio::buffer(ignored_), [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!self->streaming_) {
                return;
            }
            if (error) {
                self->Close();
            } else {
                self->WatchForGoing();
            }
        });
}

// The caller fills writing_ and sets busy_ first; writing_ must not change until the handler runs.
void FeedSession::Write() {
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

void FeedSession::WriteNext() {
    // While a write is under way the message stays queued; that write's handler comes back here
    // for it.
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
void FeedSession::WaitIdle() {
    keepAlive_.expires_after(core_->limits.keepAlive);
    keepAlive_.async_wait([self = shared_from_this()](beast::error_code error) {
        // An error means the wait was cancelled or set anew; busy_ means a state is already being
        // written.
        if (error || self->busy_ || !self->streaming_) {
            return;
        }
        self->writing_ = ": still here\n\n";
        self->busy_ = true;
        self->Write();
    });
}

// May run more than once. streaming_ falls before the socket closes, so the pending read's handler
// stops there. The caller needs a shared_ptr of its own, as the set's may be the last.
void FeedSession::Close() {
    keepAlive_.cancel();
    if (streaming_) {
        streaming_ = false;
        core_->streams.erase(shared_from_this());
    }
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.close();
}

}  // namespace brine
