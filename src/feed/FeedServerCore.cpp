/*
 * Runs the accept loops and the server's thread, and carries changes from other threads over to
 * it. Begin arms the acceptors and starts the thread; Publish and CloseStreams post tasks, so the
 * set of streams is walked by the thread that serves them. End closes everything by a last posted
 * task, joins the thread, and only then destroys the acceptors and io.
 */
#include "feed/FeedServerCore.h"

#include <algorithm>
#include <boost/asio/steady_timer.hpp>

#include "feed/FeedSession.h"

namespace brine {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// Takes one connection, then calls itself for the next; only an aborted accept ends the chain. The
// handler keeps a reference to the acceptor, which must therefore live until the thread has been
// joined.
void FeedServerCore::Accept(tcp::acceptor& acceptor) {
    acceptor.async_accept([self = this, &acceptor](error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) {
            return;
        }
        if (error) {
            // Out of descriptors, say: a moment's pause rather than a spin.
            auto pause =
                std::make_shared<asio::steady_timer>(*self->io, std::chrono::milliseconds(100));
            // The handler holds the timer itself, which would otherwise be destroyed, and its wait
            // cancelled, on leaving this block.
            pause->async_wait([self, &acceptor, pause](error_code) { self->Accept(acceptor); });
            return;
        }
        std::string from;
        if (self->limits.connectionsPerAddress > 0) {
            error_code unknown;
            const tcp::endpoint peer = socket.remote_endpoint(unknown);
            // Peers whose address cannot be read share the one entry "?", so they are bounded
            // together and do not escape the count.
            from = unknown ? std::string("?") : peer.address().to_string();
        }
        // With a bound of 2, a third connection from an address finds 2 >= 2 and is refused. The
        // lookup creates a zero entry for a new address.
        const bool fromFull =
            !from.empty() && self->connectionsFrom[from] >= self->limits.connectionsPerAddress;
        if (self->connections.load() >= self->limits.connections || fromFull) {
            error_code ignored;
            socket.close(ignored);  // over a bound: refused before a byte is read
        } else {
            std::make_shared<FeedSession>(self, std::move(socket), std::move(from))->Read();
        }
        // Removes an entry that counts nothing, such as one the lookup just made, so refused
        // addresses do not pile up in the map.
        if (!from.empty() && self->connectionsFrom[from] == 0) {
            self->connectionsFrom.erase(from);
        }
        self->Accept(acceptor);
    });
}

// An exception from a handler leaves io->run(), and Asio allows calling it again without a
// restart, so the remaining handlers go on. A normal return means io was stopped or ran out of
// work.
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

void FeedServerCore::Begin() {
    for (const auto& acceptor : acceptors) {
        Accept(*acceptor);
    }
    // Keeps run() from returning while no operation is pending.
    work.emplace(io->get_executor());
    running = true;
    thread = std::thread([this] { Run(); });
}

void FeedServerCore::End() {
    if (!thread.joinable()) {
        return;
    }
    // Closing happens on the server's thread, where the handlers run, so none of them is in the
    // middle of using what is cleared. Capturing `this` is sound because End waits for the thread
    // below.
    Post([this] {
        for (const auto& acceptor : acceptors) {
            error_code ignored;
            acceptor->close(ignored);
        }
        streams.clear();
        answering.clear();
        work.reset();
        io->stop();
    });
    // From here no handler can run. End must be called from another thread, as a thread cannot
    // join itself.
    thread.join();
    {
        const std::lock_guard<std::mutex> lock(postMutex);
        running = false;
    }
    // What was left waiting goes now, the sessions with it, while their core is still here.
    acceptors.clear();
    // The acceptors were built on this io, so they had to go before it.
    io.reset();
}

void FeedServerCore::Publish(std::string stateText) {
    // All streams and the kept state share one unchanging string, so a publish does not copy the
    // text for each client.
    Post([this, shared = std::make_shared<const std::string>(std::move(stateText))] {
        state = shared;
        // A stream may close while it is told, and leave the set.
        const std::vector<std::shared_ptr<FeedSession>> told(streams.begin(), streams.end());
        for (const auto& stream : told) {
            stream->Push(shared);
        }
    });
}

void FeedServerCore::CloseStreams(std::vector<std::string> keys) {
    Post([this, keys = std::move(keys)] {
        // Works on a copy of the set for the same reason as Publish. Streams whose key is not
        // listed stay open, and an empty list closes none.
        const std::vector<std::shared_ptr<FeedSession>> open(streams.begin(), streams.end());
        for (const auto& stream : open) {
            if (std::find(keys.begin(), keys.end(), stream->Key()) != keys.end()) {
                stream->Close();
            }
        }
    });
}

}  // namespace brine
