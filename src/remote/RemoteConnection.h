// One phone's connection: the nonce the tally gave it and the counter of the last message it
// took. A message is taken only with a counter above the last one and a proof that covers the
// nonce, the counter and the body, so a message seen on the network is good once, on its own
// connection, and never again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "remote/PhoneKeys.h"

namespace brine {

class RemoteConnection {
  public:
    RemoteConnection(std::string nonce, std::string phoneId, PhoneKey key)
        : nonce_(std::move(nonce)), phoneId_(std::move(phoneId)), key_(key) {}

    const std::string& Nonce() const { return nonce_; }
    const std::string& PhoneId() const { return phoneId_; }

    // Takes a request (purpose "tap", body the action's name) when its proof holds and its
    // counter is new.
    bool Take(const Crypto& crypto, std::string_view purpose, std::uint64_t counter,
              std::string_view body, std::string_view proof);
    // The proof the tally puts on its own next message of the push stream, with its counter.
    std::optional<std::string> Sign(const Crypto& crypto, std::string_view body,
                                    std::uint64_t& counter);

  private:
    std::string nonce_;
    std::string phoneId_;
    PhoneKey key_;
    std::uint64_t lastTaken_ = 0;
    std::uint64_t lastSent_ = 0;
};

}  // namespace brine
