#!/usr/bin/env bash
# The real program's start, measured from outside (run as root, by hand): the program file is
# started ROUNDS times under Xvfb on a private test LAN without devices, each time from a fresh
# folder of its own. For each start it prints the time and the CPU time (user and system, every
# thread, from /proc) until the main window is mapped, and the resident memory (VmRSS) then and
# after IDLE seconds of waiting for the installer.
#   bench_startup_program.sh [PROGRAM] [ROUNDS] [IDLE]   (default: build/cordane 5 10)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "${1:-$here/../build/cordane}")
rounds=${2:-5}
idle=${3:-10}
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null ||
    { echo "needs Xvfb and xwininfo (packages xvfb, x11-utils)" >&2; exit 2; }

suffix=bs$$
pc_ns=cdn-pc-$suffix
work=$(mktemp -d)
cordane=''
cleanup() {
    # The display server and the program are the only processes in the PC namespace.
    ip netns pids "$pc_ns" 2>/dev/null | xargs -r kill 2>/dev/null || true
    "$here/testlan/testlan.sh" down "$suffix"
    rm -rf "$work"
}
trap cleanup EXIT
"$here/testlan/testlan.sh" up "$suffix" $$ >/dev/null

# The display server lives in the test LAN's namespace too, so the program reaches its sockets.
# It keeps running when its last client leaves (-noreset), as a desktop's display does.
ip netns exec "$pc_ns" Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1920x1080x24 3>"$work/display" \
    >/dev/null 2>&1 &
until [ -s "$work/display" ]; do sleep 0.1; done
display=:$(head -n 1 "$work/display")

ticks=$(getconf CLK_TCK)
cpu_ms() { awk -v ticks="$ticks" '{ print int(($14 + $15) * 1000 / ticks) }' "/proc/$1/stat"; }
rss_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
shown() {
    ip netns exec "$pc_ns" xwininfo -display "$display" -name 'Quelt Cordane' 2>/dev/null | grep -q IsViewable
}

for round in $(seq "$rounds"); do
    folder=$work/program$round
    mkdir "$folder"
    cp "$program" "$folder/cordane"
    began=$(now_ms)
    # unshare replaces itself with the program: the single-instance segment is the program's own.
    # The online version check stays on loopback, where nothing answers.
    ip netns exec "$pc_ns" env DISPLAY="$display" QT_QPA_PLATFORM=xcb CORDANE_CLOUD_HOST=127.0.0.1:1 \
        CORDANE_CLOUD_PROBE_URL=http://127.0.0.1:1/ unshare --ipc "$folder/cordane" >"$folder/output" 2>&1 &
    cordane=$!
    until shown; do
        kill -0 "$cordane" 2>/dev/null || { echo "the program ended before its window showed" >&2; exit 1; }
        sleep 0.02
    done
    echo "start $round: main window after $(($(now_ms) - began)) ms, CPU $(cpu_ms "$cordane") ms," \
        "resident $(rss_mib "$cordane") MiB"
    sleep "$idle"
    echo "  at idle ($idle s later): CPU $(cpu_ms "$cordane") ms, resident $(rss_mib "$cordane") MiB"
    kill "$cordane"
    wait "$cordane" 2>/dev/null || true
    cordane=''
done
