#include <winsock2.h>
#include <ws2tcpip.h>
// After the sockets' headers, which it needs.
#include <iphlpapi.h>

#include <algorithm>
#include <vector>

#include "remote/LocalAddresses.h"

namespace brine {

std::vector<std::string> LocalAddresses() {
    std::vector<std::string> addresses;
    ULONG size = 16 * 1024;
    std::vector<unsigned char> buffer;
    ULONG result = ERROR_BUFFER_OVERFLOW;
    // The list may grow between the two calls: a bounded number of tries.
    for (int tries = 0; tries < 3 && result == ERROR_BUFFER_OVERFLOW; ++tries) {
        buffer.resize(size);
        result = GetAdaptersAddresses(
            AF_UNSPEC, GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER,
            nullptr, reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()), &size);
    }
    if (result != NO_ERROR) {
        return addresses;
    }
    for (auto* adapter = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data()); adapter;
         adapter = adapter->Next) {
        if (adapter->OperStatus != IfOperStatusUp) {
            continue;
        }
        for (auto* unicast = adapter->FirstUnicastAddress; unicast; unicast = unicast->Next) {
            const sockaddr* address = unicast->Address.lpSockaddr;
            char text[INET6_ADDRSTRLEN] = {};
            const void* bytes = nullptr;
            if (address->sa_family == AF_INET) {
                bytes = &reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
            } else if (address->sa_family == AF_INET6) {
                bytes = &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
            }
            if (bytes != nullptr &&
                inet_ntop(address->sa_family, const_cast<void*>(bytes), text, sizeof text) &&
                std::find(addresses.begin(), addresses.end(), text) == addresses.end()) {
                addresses.emplace_back(text);
            }
        }
    }
    return addresses;
}

}  // namespace brine
