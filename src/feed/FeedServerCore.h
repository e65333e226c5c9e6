// What a server's thread works with: its context, its acceptors, its judge, the state it serves,
// the open streams and the actions waiting for the window. Shared by the server and its
// sessions; the sessions go with the context, before the core. The loopback feed and the phone
// remote each run one.
#pragma once

// Boost 1.74's Asio uses std::exchange without including its header.
#include <utility>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "feed/FeedEndpoint.h"
#include "feed/FeedLimits.h"
#include "feed/FeedSecret.h"
#include "feed/SessionVerdict.h"

namespace brine {

class FeedSession;

struct FeedServerCore {
    const Crypto& crypto;
    FeedAct act;
    FeedFault fault;
    FeedLimits limits;
    SessionJudge judge;
    StreamFrame frame = [](const std::string&, const std::string& state) {
        return std::optional<std::string>(PlainFrame(state));
    };
    std::unique_ptr<boost::asio::io_context> io = std::make_unique<boost::asio::io_context>();
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::mutex postMutex;
    bool running = false;
    std::vector<std::unique_ptr<boost::asio::ip::tcp::acceptor>> acceptors;
    std::thread thread;
    std::uint16_t port = 0;
    std::atomic<int> connections{0};
    std::mutex secretMutex;
    std::string secretHash;
    // Only on the server's thread once it runs:
    std::shared_ptr<const std::string> state;
    std::set<std::shared_ptr<FeedSession>> streams;
    std::set<std::shared_ptr<FeedSession>> answering;  // waiting for the window's reply
    std::map<std::string, int> connectionsFrom;        // by address, with connectionsPerAddress
    std::weak_ptr<FeedServerCore> self;
    // The pages it serves, each with its Content-Security-Policy; a verdict names one by its
    // place here.
    struct Page {
        std::string html;
        std::string policy;
    };
    std::vector<Page> pages;

    FeedServerCore(const Crypto& c, FeedAct a, FeedFault f, FeedLimits l)
        : crypto(c), act(std::move(a)), fault(std::move(f)), limits(l) {}

    bool IsSecret(std::string_view token) {
        std::string hash;
        {
            const std::lock_guard<std::mutex> lock(secretMutex);
            hash = secretHash;
        }
        return !hash.empty() && FeedTokenMatches(crypto, token, hash);
    }
    void Accept(boost::asio::ip::tcp::acceptor& acceptor);
    // Once listening, with the first state set: accepts on every acceptor, on a thread of its
    // own.
    void Begin();
    // Closes the acceptors and every connection, and joins the thread.
    void End();
    // From any thread: the state now, sent to every push stream.
    void Publish(std::string state);
    // From any thread: closes the push streams under these keys.
    void CloseStreams(std::vector<std::string> keys);
    // Runs `task` on the server's thread, unless the server has stopped.
    template <typename Task>
    void Post(Task task) {
        const std::lock_guard<std::mutex> lock(postMutex);
        if (running) {
            boost::asio::post(*io, std::move(task));
        }
    }
    // The server thread's loop: a handler that throws is told of and the serving goes on.
    void Run();
};

}  // namespace brine
