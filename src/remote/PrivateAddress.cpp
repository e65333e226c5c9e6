#include "remote/PrivateAddress.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>

namespace brine {

// Each system's own reader takes more than the plain forms (Windows takes "10.0.0"): an IPv4
// address counts only as its four plain numbers, an IPv6 one only as IPv6.
bool IsPrivateAddress(std::string_view address) {
    boost::system::error_code error;
    const std::string text(address);
    if (text.find(':') == std::string::npos) {
        const boost::asio::ip::address_v4 v4 = boost::asio::ip::make_address_v4(text, error);
        if (error || v4.to_string() != text) {
            return false;
        }
        const auto bytes = v4.to_bytes();
        return bytes[0] == 10 || (bytes[0] == 172 && (bytes[1] & 0xF0) == 16) ||
               (bytes[0] == 192 && bytes[1] == 168);
    }
    const boost::asio::ip::address_v6 v6 = boost::asio::ip::make_address_v6(text, error);
    if (error || v6.is_v4_mapped() || v6.scope_id() != 0) {
        return false;
    }
    return (v6.to_bytes()[0] & 0xFE) == 0xFC;
}

std::optional<std::string> ChooseRemoteAddress(const std::vector<std::string>& addresses,
                                               std::string_view chosen) {
    std::optional<std::string> first;
    for (const std::string& address : addresses) {
        if (!IsPrivateAddress(address)) {
            continue;
        }
        if (address == chosen) {
            return address;
        }
        if (!first) {
            first = address;
        }
    }
    return first;
}

}  // namespace brine
