// One client of the command route, from its connection to its reply, over any of Asio's byte
// streams (a local socket, a named pipe): the request read within its time, handed to the
// window, the reply written within its time, then the connection closed. A slow or silent
// client is dropped, and the window never waits for one.
#pragma once

#include <array>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <memory>
#include <string>

#include "route/RouteCore.h"
#include "route/RouteLimits.h"

namespace brine {

template <typename Stream>
class RouteSession : public std::enable_shared_from_this<RouteSession<Stream>> {
  public:
    RouteSession(RouteCore& core, Stream stream)
        : core_(core), stream_(std::move(stream)), timer_(core.io) {
        ++core_.clients;
    }
    ~RouteSession() { --core_.clients; }
    RouteSession(const RouteSession&) = delete;
    RouteSession& operator=(const RouteSession&) = delete;

    void Start() {
        Deadline(kRequestTimeout);
        Read();
    }

  private:
    RouteCore& core_;
    Stream stream_;
    boost::asio::steady_timer timer_;
    std::array<char, CommandRequest::kMaxBytes + 1> chunk_{};
    CommandRequest request_;
    std::string reply_;

    // Past the time, the connection closes and what waits on it ends.
    void Deadline(std::chrono::milliseconds limit) {
        timer_.expires_after(limit);
        timer_.async_wait([self = this->shared_from_this()](boost::system::error_code error) {
            if (!error) {
                self->Close();
            }
        });
    }

    void Read() {
        stream_.async_read_some(
            boost::asio::buffer(chunk_),
            [self = this->shared_from_this()](boost::system::error_code error, std::size_t got) {
                if (error || got == 0) {
                    self->Close();
                    return;
                }
                self->request_.Add(std::string_view(self->chunk_.data(), got));
                if (self->request_.Current() == CommandRequest::Status::Incomplete) {
                    self->Read();
                } else {
                    self->Hand();
                }
            });
    }

    // The reply comes back to the server's thread, to a session still there.
    void Hand() {
        timer_.cancel();
        core_.handler(request_,
                      [owner = core_.self, session = this->weak_from_this()](std::string reply) {
                          if (const std::shared_ptr<RouteCore> core = owner.lock()) {
                              core->Post([session, reply = std::move(reply)]() mutable {
                                  if (const auto self = session.lock()) {
                                      self->Reply(std::move(reply));
                                  }
                              });
                          }
                      });
        // Held by the handler's reply until it comes, or by the deadline's wait.
        Deadline(kReplyTimeout + kRequestTimeout);
    }

    void Reply(std::string reply) {
        reply_ = std::move(reply);
        Deadline(kReplyTimeout);
        boost::asio::async_write(stream_, boost::asio::buffer(reply_),
                                 [self = this->shared_from_this()](boost::system::error_code,
                                                                   std::size_t) { self->Close(); });
    }

    void Close() {
        timer_.cancel();
        boost::system::error_code ignored;
        stream_.close(ignored);
    }
};

}  // namespace brine
