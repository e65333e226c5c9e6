// What the command route's server thread works with: its context, the window's handler of a
// whole request, and how many clients it serves now. Shared by the server, its system's
// listener and the sessions; the sessions go with the context, before the core.
#pragma once

// Boost 1.74's Asio uses std::exchange without including its header.
#include <utility>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "route/RouteHandler.h"

namespace brine {

struct RouteCore {
    explicit RouteCore(RouteHandler h) : handler(std::move(h)) {}

    RouteHandler handler;
    std::atomic<int> clients{0};
    std::mutex postMutex;
    bool running = false;
    std::weak_ptr<RouteCore> self;
    // Last, so they go first: the sessions still waiting in the context go with it, while
    // what they count on is still here.
    boost::asio::io_context io;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;

    // Runs `task` on the server's thread, unless the server has stopped.
    template <typename Task>
    void Post(Task task) {
        const std::lock_guard<std::mutex> lock(postMutex);
        if (running) {
            boost::asio::post(io, std::move(task));
        }
    }
};

}  // namespace brine
