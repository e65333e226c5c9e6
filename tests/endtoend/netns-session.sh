# Sourced by the phone remote's tests, as root: two network namespaces of the test's own, the
# tally's and the phone's, joined by a veth pair on a private network (10.213.89.0/24), each
# with its loopback up; both go when the test ends.
#   after sourcing: $tally_ns, $phone_ns, $tally_address, $phone_address
#   in_tally COMMAND..., in_phone COMMAND...   run a command in a namespace
tally_ns="bc-tally-$$"
phone_ns="bc-phone-$$"
tally_address=10.213.89.1
phone_address=10.213.89.2
ip netns add "$tally_ns"
ip netns add "$phone_ns"
netns_cleanup() {
    ip netns pids "$tally_ns" 2>/dev/null | xargs -r kill 2>/dev/null || true
    ip netns pids "$phone_ns" 2>/dev/null | xargs -r kill 2>/dev/null || true
    ip netns del "$tally_ns" 2>/dev/null || true
    ip netns del "$phone_ns" 2>/dev/null || true
}
ip link add "bct$$" netns "$tally_ns" type veth peer name "bcp$$" netns "$phone_ns"
ip -n "$tally_ns" link set lo up
ip -n "$phone_ns" link set lo up
ip -n "$tally_ns" addr add "$tally_address/24" dev "bct$$"
ip -n "$phone_ns" addr add "$phone_address/24" dev "bcp$$"
ip -n "$tally_ns" link set "bct$$" up
ip -n "$phone_ns" link set "bcp$$" up
in_tally() { ip netns exec "$tally_ns" "$@"; }
in_phone() { ip netns exec "$phone_ns" "$@"; }
