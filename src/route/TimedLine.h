// A reached route as the client uses it, over any of Asio's byte streams: each write and each
// read within its time, so a window that does not answer is an answer ("no answer"), not a
// wait. The client runs one operation at a time on a context of its own.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <memory>
#include <string>

#include "route/RouteLimits.h"
#include "route/RouteLine.h"

namespace brine {

template <typename Stream>
class TimedLine : public RouteLine {
  public:
    TimedLine(std::unique_ptr<boost::asio::io_context> io, Stream stream)
        : io_(std::move(io)), stream_(std::move(stream)) {}

    bool Write(std::string_view bytes) override {
        bool written = false;
        boost::asio::async_write(
            stream_, boost::asio::buffer(bytes.data(), bytes.size()),
            [&written, &bytes](boost::system::error_code error, std::size_t count) {
                written = !error && count == bytes.size();
            });
        Await(kConnectTimeout);
        return written;
    }

    std::string ReadSome() override {
        std::string got;
        char chunk[256];
        stream_.async_read_some(boost::asio::buffer(chunk),
                                [&got, &chunk](boost::system::error_code error, std::size_t count) {
                                    if (!error) {
                                        got.assign(chunk, count);
                                    }
                                });
        Await(kReplyTimeout);
        return got;
    }

  private:
    std::unique_ptr<boost::asio::io_context> io_;
    Stream stream_;

    // Runs the one operation until it ends or its time is up; one cut off is cancelled and
    // ends as aborted before this returns.
    void Await(std::chrono::milliseconds limit) {
        io_->restart();
        io_->run_for(limit);
        if (!io_->stopped()) {
            boost::system::error_code ignored;
            stream_.cancel(ignored);
            io_->run();
        }
    }
};

}  // namespace brine
