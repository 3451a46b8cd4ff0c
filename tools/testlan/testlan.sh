#!/usr/bin/env bash
# Private test LAN: two network namespaces joined by a veth pair, nothing else.
#   testlan.sh up SUFFIX [OWNER_PID]   create cdn-pc-SUFFIX (veth cdp-SUFFIX, 172.20.0.1/16) and
#                                      cdn-dev-SUFFIX (veth cdd-SUFFIX, no address; the device side
#                                      adds its own). With OWNER_PID, everything is removed once that
#                                      process has ended, however it ended.
#   testlan.sh down SUFFIX             remove both namespaces (the veth pair goes with them).
# SUFFIX: 1 to 10 letters or digits, so that interface names stay within 15 characters.
set -euo pipefail

usage() { echo "usage: $0 up SUFFIX [OWNER_PID] | down SUFFIX" >&2; exit 2; }
[ $# -ge 2 ] || usage
action=$1 suffix=$2
[[ $suffix =~ ^[A-Za-z0-9]{1,10}$ ]] || usage
pc_ns=cdn-pc-$suffix dev_ns=cdn-dev-$suffix
pc_if=cdp-$suffix dev_if=cdd-$suffix

down() {
    # The device side's programs (simulator, FTP servers) end with their namespace.
    ip netns pids "$dev_ns" 2>/dev/null | xargs -r kill 2>/dev/null || true
    ip netns del "$dev_ns" 2>/dev/null || true
    ip netns del "$pc_ns" 2>/dev/null || true
}

up() {
    trap 'down' ERR
    ip netns add "$pc_ns"
    ip netns add "$dev_ns"
    # The pair is created inside the PC namespace, so it never exists in the machine's own one.
    ip -n "$pc_ns" link add "$pc_if" type veth peer name "$dev_if" netns "$dev_ns"
    for ns in "$pc_ns" "$dev_ns"; do
        ip -n "$ns" link set lo up
        ip netns exec "$ns" sysctl -q -w net.ipv4.conf.all.rp_filter=0 net.ipv4.conf.default.rp_filter=0
    done
    ip netns exec "$pc_ns" sysctl -q -w "net.ipv4.conf.$pc_if.rp_filter=0"
    ip netns exec "$dev_ns" sysctl -q -w "net.ipv4.conf.$dev_if.rp_filter=0"
    ip -n "$pc_ns" addr add 172.20.0.1/16 dev "$pc_if"
    ip -n "$pc_ns" link set "$pc_if" up
    ip -n "$dev_ns" link set "$dev_if" up
    # Devices reach the PC's configuration network from any address of their own.
    ip -n "$dev_ns" route add 172.20.0.0/16 dev "$dev_if"
    trap - ERR
}

watch_owner() {
    local owner=$1 self
    self=$(readlink -f "$0")
    setsid bash -c "while kill -0 $owner 2>/dev/null; do sleep 0.5; done; exec '$self' down '$suffix'" \
        </dev/null >/dev/null 2>&1 &
}

case $action in
    up) up; [ $# -ge 3 ] && watch_owner "$3"; echo "$pc_ns $dev_ns $pc_if $dev_if" ;;
    down) down ;;
    *) usage ;;
esac
