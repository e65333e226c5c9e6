// A listening socket on one address and port, as both servers open theirs, and what a refusal
// to listen means.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <cstdint>
#include <memory>

namespace brine {

// None when the system refused, with why in `error`.
std::unique_ptr<boost::asio::ip::tcp::acceptor> ListenOn(boost::asio::io_context& io,
                                                         const boost::asio::ip::address& address,
                                                         std::uint16_t port,
                                                         boost::system::error_code& error);

// Whether the system may let the port go soon. On Windows an exclusive port stays refused for
// a while after a run that had clients closes it; elsewhere a port in use is another program's.
bool PassingRefusal(const boost::system::error_code& error);

// Whether the address is one this system does not have (no IPv6, or no such address on it).
bool NoSuchAddress(const boost::system::error_code& error);

}  // namespace brine
