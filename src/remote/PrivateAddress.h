// Which of the computer's addresses the phone remote may listen on: those of private networks
// only (IPv4 10/8, 172.16/12 and 192.168/16; IPv6 unique local fc00::/7), never a public,
// loopback or link-local one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brine {

bool IsPrivateAddress(std::string_view address);
// The address to listen on: the chosen one when it is among the private ones, else the first
// private one; none when there is none.
std::optional<std::string> ChooseRemoteAddress(const std::vector<std::string>& addresses,
                                               std::string_view chosen);

}  // namespace brine
