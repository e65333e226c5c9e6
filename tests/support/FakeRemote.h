// A phone remote's server that records what the shell asked of it, and hands a test the taps and
// the news a real one would send from its thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "remote/RemoteEndpoint.h"

namespace brine::test {

// Make hands out an Endpoint that keeps nothing itself: it writes each request through a reference
// into the FakeRemote, so a test can read the records even after the endpoint is destroyed. The
// FakeRemote must therefore outlive its endpoints and stay at one address. The callbacks passed to
// Make are kept in act and news, for a test to call as the server's thread would.
struct FakeRemote {
    struct Endpoint : RemoteEndpoint {
        FakeRemote& remote;
        explicit Endpoint(FakeRemote& r) : remote(r) {}
        ~Endpoint() override { remote.running = false; }
        std::optional<FeedRefusal> Start(const std::string& address, std::uint16_t port,
                                         std::string firstState) override {
            // A refusal returns before anything is recorded, so running, address, port and
            // published keep their earlier values.
            if (remote.refuse) {
                return FeedRefusal{"it cannot listen on " + address};
            }
            remote.address = address;
            remote.port = port;
            remote.running = true;
            // The first state counts as a publication: after Start and one Publish the list holds
            // two entries.
            remote.published.push_back(std::move(firstState));
            return std::nullopt;
        }
        std::uint16_t Port() const override { return remote.port; }
        void Publish(std::string state) override { remote.published.push_back(std::move(state)); }
        std::optional<std::string> NewPairing() override {
            ++remote.pairings;
            // The token is the same on each call, so it is the pairings count that tells one
            // pairing from the next.
            return "http://" + remote.address + ":" + std::to_string(remote.port) +
                   "/#t=" + std::string(32, 'a');
        }
        std::vector<PairedPhone> Phones() const override { return remote.phones.All(); }
        std::string KeptPhones() const override { return remote.phones.Encode(); }
        void Forget(const std::string& id) override {
            remote.forgotten.push_back(id);
            remote.phones.Forget(id);
        }
        void Rename(const std::string& id, const std::string& name) override {
            remote.phones.Rename(id, name);
        }
    };

    bool refuse = false;
    bool running = false;
    int made = 0;
    int pairings = 0;
    std::string address;
    std::uint16_t port = 0;
    std::vector<std::string> published;
    std::vector<std::string> forgotten;
    PairedPhones phones;  // as the server holds them, from the settings it was made with
    FeedAct act;
    RemoteNews news;

    std::unique_ptr<RemoteEndpoint> Make(FeedAct a, FeedFault, RemoteNews n, PairedPhones p) {
        ++made;
        act = std::move(a);
        news = std::move(n);
        // Replaces the phones of an earlier endpoint, while published and forgotten keep growing
        // across calls.
        phones = std::move(p);
        return std::make_unique<Endpoint>(*this);
    }
};

}  // namespace brine::test
