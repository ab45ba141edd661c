#!/usr/bin/env bash
# How long finding the device takes behind silent ports: the time from the start of a search to
# the device accepted, with 1, 8 and 32 silent ports (tapper-vdev --silent on pseudo-terminals)
# asked before the device on the last port, against one identify (a search of the device's port
# alone); the median of RUNS searches each. The goal is at most 1.2 for every count. For
# comparison it also times, once, the search that asks one port after the other.
# Run it on an otherwise idle machine: the load is printed.
# Usage: bench/connect.sh [RUNS]   (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_connect_search tapper-vdev -- -j2 >/dev/null
search=$PWD/$build/bench/bench_connect_search
vdev=$PWD/$build/tools/tapper-vdev
counts=(1 8 32)
silent_total=32

# shellcheck source=bench/vdev_pool.sh
source bench/vdev_pool.sh
start_vdevs 1
start_vdevs "$silent_total" --silent
device=${ports[0]}
silent=("${ports[@]:1}")

one=$("$search" "$runs" "$device")
echo "load (uptime): $(uptime | sed 's/.*load average: //')"
printf 'one identify (the device alone): %.1f ms, median of %d\n\n' "$one" "$runs"
printf '%-14s %12s %7s %16s\n' "silent ports" "measured ms" ratio "one by one ms"
for n in "${counts[@]}"; do
    measured=$("$search" "$runs" "${silent[@]:0:n}" "$device")
    in_turn=$("$search" --in-turn 1 "${silent[@]:0:n}" "$device")
    awk -v n="$n" -v one="$one" -v m="$measured" -v t="$in_turn" 'BEGIN {
        printf "%-14d %12.1f %7.3f %16.1f%s\n", n, m, m / one, t,
            (m / one <= 1.2 ? "" : "  over 1.2")
    }'
done
echo
echo "goal: every ratio at most 1.2"
