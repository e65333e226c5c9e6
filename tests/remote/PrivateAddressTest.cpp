/*
 * Checks which address texts count as private and which entry of a list is chosen for the remote.
 * The choice builds on the first rule: a wanted address counts only if it is both listed and
 * private, otherwise the first private one in list order is taken, and with none there is no
 * address.
 */
#include "remote/PrivateAddress.h"

#include <gtest/gtest.h>

namespace brine {
namespace {

// Rows sit on both sides of the range edges: 172.16 to 172.31 is private, 172.15 and 172.32 are
// not. Text that is not exactly an address, such as one with a trailing space or a port, is
// refused.
TEST(PrivateAddress, OnlyPrivateNetworksAddresses) {
    const struct {
        std::string_view address;
        bool isPrivate;
    } cases[] = {
        {"10.0.0.1", true},
        {"10.255.255.254", true},
        {"172.16.0.1", true},
        {"172.31.255.1", true},
        {"172.15.0.1", false},
        {"172.32.0.1", false},
        {"192.168.1.20", true},
        {"192.169.1.20", false},
        {"127.0.0.1", false},
        {"169.254.10.1", false},
        {"100.64.0.1", false},
        {"8.8.8.8", false},
        {"0.0.0.0", false},
        {"255.255.255.255", false},
        {"fd12:3456::1", true},
        {"fc00::1", true},
        {"fe80::1", false},
        {"fe80::1%2", false},
        {"::1", false},
        {"::", false},
        {"2001:db8::1", false},
        {"::ffff:10.0.0.1", false},  // mapped: not an address a socket of its own takes
        {"", false},
        {"10.0.0", false},
        {"10.0.0.1 ", false},
        {"localhost", false},
        {"10.0.0.1:80", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPrivateAddress(c.address), c.isPrivate) << "'" << c.address << "'";
    }
}

TEST(PrivateAddress, TheChosenOneWhenItIsPrivateElseTheFirst) {
    const std::vector<std::string> addresses = {"127.0.0.1", "203.0.113.5", "192.168.1.20",
                                                "10.0.0.7", "fd00::7"};
    EXPECT_EQ(ChooseRemoteAddress(addresses, "10.0.0.7"), "10.0.0.7");
    // Loopback and the public address are passed over, so the third entry wins.
    EXPECT_EQ(ChooseRemoteAddress(addresses, ""), "192.168.1.20");
    EXPECT_EQ(ChooseRemoteAddress(addresses, "10.0.0.9"), "192.168.1.20") << "gone since";
    EXPECT_EQ(ChooseRemoteAddress(addresses, "203.0.113.5"), "192.168.1.20") << "public";
    EXPECT_EQ(ChooseRemoteAddress({"127.0.0.1", "8.8.8.8"}, ""), std::nullopt);
}

}  // namespace
}  // namespace brine
