// The live feed's seams for tests: a hash that is no SHA-256 but tells inputs apart, a counter
// for randomness, and a server that records what the shell gave it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "feed/FeedEndpoint.h"
#include "feed/FeedSecret.h"

namespace brine::test {

class FakeCrypto : public Crypto {
  public:
    bool fails = false;  // the system's hash and randomness both fail
    std::optional<std::array<std::uint8_t, 32>> Sha256(std::string_view bytes) const override {
        if (fails) {
            return std::nullopt;
        }
        std::array<std::uint8_t, 32> digest{};
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            digest[i % 32] = static_cast<std::uint8_t>(digest[i % 32] * 31 + bytes[i] + 1);
        }
        digest[0] = static_cast<std::uint8_t>(digest[0] ^ bytes.size());
        return digest;
    }
    // Tells keys and inputs apart, as the fake hash does.
    std::optional<std::array<std::uint8_t, 32>> HmacSha256(std::span<const std::uint8_t> key,
                                                           std::string_view bytes) const override {
        return Sha256(std::string(reinterpret_cast<const char*>(key.data()), key.size()) + '|' +
                      std::string(bytes));
    }
    bool Random(std::span<std::uint8_t> bytes) const override {
        for (std::uint8_t& b : bytes) {
            b = static_cast<std::uint8_t>(++next_);
        }
        return !fails;
    }

  private:
    mutable std::uint8_t next_ = 0;
};

struct FakeFeed {
    struct Endpoint : FeedEndpoint {
        FakeFeed& feed;
        explicit Endpoint(FakeFeed& f) : feed(f) {}
        ~Endpoint() override { feed.running = false; }
        std::optional<FeedRefusal> Start(std::uint16_t port, std::string firstState) override {
            ++feed.starts;
            if (feed.refuse) {
                return FeedRefusal{"127.0.0.1:" + std::to_string(port) + " is in use",
                                   feed.passing};
            }
            feed.port = port;
            feed.running = true;
            feed.published.push_back(std::move(firstState));
            return std::nullopt;
        }
        std::uint16_t Port() const override { return feed.port; }
        void Publish(std::string state) override { feed.published.push_back(std::move(state)); }
        void SetSecretHash(std::string hash) override { feed.secretHash = std::move(hash); }
    };

    bool refuse = false;
    bool passing = false;  // a refusal the system may take back soon
    int starts = 0;
    bool running = false;
    std::uint16_t port = 0;
    std::vector<std::string> published;
    std::string secretHash;
    FeedAct act;      // what the server hands an action to
    FeedFault fault;  // what the server tells of a fault it lived through

    std::unique_ptr<FeedEndpoint> Make(FeedAct a, FeedFault f) {
        act = std::move(a);
        fault = std::move(f);
        return std::make_unique<Endpoint>(*this);
    }
};

}  // namespace brine::test
