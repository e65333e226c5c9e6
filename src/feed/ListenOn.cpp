#include "feed/ListenOn.h"

#include <boost/asio/ip/v6_only.hpp>

namespace brine {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

bool PassingRefusal(const error_code& error) {
#ifdef _WIN32
    return error == asio::error::address_in_use || error == asio::error::access_denied;
#else
    (void)error;
    return false;
#endif
}

bool NoSuchAddress(const error_code& error) {
    return error == asio::error::address_family_not_supported ||
           error == boost::system::errc::address_not_available;
}

std::unique_ptr<tcp::acceptor> ListenOn(asio::io_context& io, const asio::ip::address& address,
                                        std::uint16_t port, error_code& error) {
    auto acceptor = std::make_unique<tcp::acceptor>(io);
    const tcp::endpoint endpoint(address, port);
    acceptor->open(endpoint.protocol(), error);
#ifdef _WIN32
    // No other program may bind the port beside the server.
    if (!error) {
        acceptor->set_option(
            asio::detail::socket_option::boolean<SOL_SOCKET, SO_EXCLUSIVEADDRUSE>(true), error);
    }
#else
    // A port left in TIME_WAIT by the last run is taken again; on Windows the same option
    // would let another program take the port from under the server.
    if (!error) {
        acceptor->set_option(asio::socket_base::reuse_address(true), error);
    }
#endif
    if (!error && address.is_v6()) {
        acceptor->set_option(asio::ip::v6_only(true), error);
    }
    if (!error) {
        acceptor->bind(endpoint, error);
    }
    if (!error) {
        acceptor->listen(asio::socket_base::max_listen_connections, error);
    }
    return error ? nullptr : std::move(acceptor);
}

}  // namespace brine
