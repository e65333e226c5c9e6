#include "remote/PrivateAddress.h"

#include <boost/asio/ip/address.hpp>

namespace brine {

bool IsPrivateAddress(std::string_view address) {
    boost::system::error_code error;
    const boost::asio::ip::address parsed =
        boost::asio::ip::make_address(std::string(address), error);
    if (error) {
        return false;
    }
    if (parsed.is_v4()) {
        const auto bytes = parsed.to_v4().to_bytes();
        return bytes[0] == 10 || (bytes[0] == 172 && (bytes[1] & 0xF0) == 16) ||
               (bytes[0] == 192 && bytes[1] == 168);
    }
    const boost::asio::ip::address_v6 v6 = parsed.to_v6();
    if (v6.is_v4_mapped() || v6.scope_id() != 0) {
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
