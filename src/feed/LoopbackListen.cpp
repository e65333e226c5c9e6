#include "feed/LoopbackListen.h"

namespace brine {

namespace {

// A free port is looked for again this many times when ::1 cannot have the one 127.0.0.1 got.
constexpr int kFreePortTries = 8;

FeedRefusal Refused(std::string_view address, std::uint16_t port, const AddressTry& tried) {
    return {
        std::string(address) + ":" + std::to_string(port) + " cannot be listened on: " + tried.why,
        tried.passing};
}

}  // namespace

std::variant<std::uint16_t, FeedRefusal> ListenOnLoopback(std::uint16_t port,
                                                          const AddressBinder& bind,
                                                          const std::function<void()>& drop) {
    for (int attempt = 1;; ++attempt) {
        const AddressTry v4 = bind(false, port);
        if (v4.result != AddressTry::Result::Listening) {
            return Refused("127.0.0.1", port, v4);
        }
        const AddressTry v6 = bind(true, v4.port);
        if (v6.result != AddressTry::Result::Refused) {
            return v4.port;  // on both, or on the only one the system has
        }
        drop();
        if (port != 0 || attempt == kFreePortTries) {
            return Refused("[::1]", v4.port, v6);
        }
    }
}

}  // namespace brine
