// The rule for the feed's two loopback addresses: it listens on 127.0.0.1 and ::1 on one port,
// or on neither. A client that names localhost may try ::1 first; were another program to hold
// [::1]:PORT while the feed had 127.0.0.1 alone, that client would hand the other program its
// secret. A system without ::1 at all listens on 127.0.0.1 alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "feed/FeedEndpoint.h"

namespace brine {

// What one try to listen on an address gave.
struct AddressTry {
    enum class Result { Listening, NoSuchAddress, Refused };
    Result result = Result::Refused;
    std::uint16_t port = 0;  // listening: the port it took
    std::string why;         // refused: the system's reason
    bool passing = false;    // refused: the system may let the port go soon
};

// Tries to listen on 127.0.0.1 (`v6` false) or ::1 on the port, keeping what listens.
using AddressBinder = std::function<AddressTry(bool v6, std::uint16_t port)>;

// Listens on both addresses or, with `drop` letting go of what listened, on none. Port 0 takes
// a free port for both, trying a few ports when another program holds the one ::1 was given.
// The port listened on, or why not.
std::variant<std::uint16_t, FeedRefusal> ListenOnLoopback(std::uint16_t port,
                                                          const AddressBinder& bind,
                                                          const std::function<void()>& drop);

}  // namespace brine
