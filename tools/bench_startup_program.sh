#!/usr/bin/env bash
# The real program's start, measured from outside (run as root, by hand): the program file is
# started ROUNDS times under Xvfb on a private test LAN without devices, each time from a fresh
# folder of its own, alternating with the floor: an empty window of the main window's size
# (tools/bench_empty_window). For each start it prints the wall time until each window is mapped
# (polled every 5 ms), their ratio and the CPU time (user and system, every thread, from /proc) by
# then, and the program's resident memory (VmRSS) then and after IDLE seconds of waiting for the
# installer; at the end the medians and their ratio. Every wait ends after WAIT_LIMIT seconds.
#   bench_startup_program.sh [PROGRAM] [ROUNDS] [IDLE] [FLOOR]
#   (default: build/cordane 5 10 build/tools/bench_empty_window/bench_empty_window)
set -euo pipefail
shopt -s inherit_errexit

here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "${1:-$here/../build/cordane}")
rounds=${2:-5}
idle=${3:-10}
floor=$(readlink -f "${4:-$here/../build/tools/bench_empty_window/bench_empty_window}")
wait_limit=${WAIT_LIMIT:-120}
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
[ -x "$floor" ] || { echo "no empty-window program at $floor (target bench_empty_window)" >&2; exit 2; }
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null ||
    { echo "needs Xvfb and xwininfo (packages xvfb, x11-utils)" >&2; exit 2; }

suffix=bs$$
pc_ns=cdn-pc-$suffix
work=$(mktemp -d)
cleanup() {
    # The display server and the programs are the only processes in the PC namespace.
    ip netns pids "$pc_ns" 2>/dev/null | xargs -r kill 2>/dev/null || true
    "$here/testlan/testlan.sh" down "$suffix"
    rm -rf "$work"
}
trap cleanup EXIT
"$here/testlan/testlan.sh" up "$suffix" $$ >/dev/null

fail() { echo "$*" >&2; exit 1; }
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# The display server lives in the test LAN's namespace too, so the programs reach its sockets.
# It keeps running when its last client leaves (-noreset), as a desktop's display does.
ip netns exec "$pc_ns" Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1920x1080x24 3>"$work/display" \
    >/dev/null 2>&1 &
disown
for _ in $(seq $((wait_limit * 10))); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display within $wait_limit s"
display=:$(head -n 1 "$work/display")

ticks=$(getconf CLK_TCK)
cpu_ms() { awk -v ticks="$ticks" '{ print int(($14 + $15) * 1000 / ticks) }' "/proc/$1/stat"; }
rss_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Prints the time (µs) at which the window titled $1 of process $2 is first seen mapped. One poller
# inside the namespace, so a poll costs one xwininfo.
shown_at() {
    local status=0
    ip netns exec "$pc_ns" timeout "$wait_limit" bash -c '
        until xwininfo -display "$1" -name "$2" 2>/dev/null | grep -q IsViewable; do
            kill -0 "$3" 2>/dev/null || exit 3
            sleep 0.005
        done
        echo "${EPOCHREALTIME//[!0-9]/}"' poll "$display" "$1" "$2" || status=$?
    case $status in
    0) ;;
    3) fail "$1: the program ended before its window showed" ;;
    124) fail "$1: no window within $wait_limit s" ;;
    *) fail "$1: polling the display failed ($status)" ;;
    esac
}

# Ends process $1, killing it when it has not ended within the time limit.
stop() {
    kill "$1" 2>/dev/null || true
    for _ in $(seq $((wait_limit * 10))); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$1" 2>/dev/null; then
        echo "process $1 still ran $wait_limit s after its end was asked: killed" >&2
        kill -KILL "$1" 2>/dev/null || true
    fi
    wait "$1" 2>/dev/null || true
}

# Starts the empty window and prints the milliseconds to its mapped window and its CPU time by then.
floor_ms() {
    local began
    began=$(now_us)
    ip netns exec "$pc_ns" env DISPLAY="$display" QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none "$floor" \
        >/dev/null 2>&1 &
    local pid=$!
    local seen
    seen=$(shown_at 'Empty window' "$pid")
    local cpu
    cpu=$(cpu_ms "$pid")
    stop "$pid"
    echo "$(((seen - began) / 1000)) $cpu"
}

for round in $(seq "$rounds"); do
    floor_start=$(floor_ms)
    read -r floor_window floor_cpu <<<"$floor_start"
    folder=$work/program$round
    mkdir "$folder"
    cp "$program" "$folder/cordane"
    began=$(now_us)
    # unshare replaces itself with the program: the single-instance segment is the program's own.
    # The online version check stays on loopback, where nothing answers.
    ip netns exec "$pc_ns" env DISPLAY="$display" QT_QPA_PLATFORM=xcb CORDANE_CLOUD_HOST=127.0.0.1:1 \
        CORDANE_CLOUD_PROBE_URL=http://127.0.0.1:1/ unshare --ipc "$folder/cordane" >"$folder/output" 2>&1 &
    cordane=$!
    seen=$(shown_at 'Quelt Cordane' "$cordane")
    main_window=$(((seen - began) / 1000))
    echo "$floor_window" >>"$work/floor"
    echo "$main_window" >>"$work/window"
    echo "start $round: main window after $main_window ms (CPU $(cpu_ms "$cordane") ms)," \
        "empty window after $floor_window ms (CPU $floor_cpu ms): $(ratio "$main_window" "$floor_window") times;" \
        "resident $(rss_mib "$cordane") MiB"
    sleep "$idle"
    echo "  at idle ($idle s later): CPU $(cpu_ms "$cordane") ms, resident $(rss_mib "$cordane") MiB"
    stop "$cordane"
done
window_median=$(median <"$work/window")
floor_median=$(median <"$work/floor")
echo "median: main window after $window_median ms, empty window after $floor_median ms" \
    "($(ratio "$window_median" "$floor_median") times)"
