#!/usr/bin/env bash
# How much longer `write --flash --all` to 8 devices takes than the same write to one device.
# Starts 8 tapper-vdev processes on pseudo-terminals, times both (best of a few rounds) and
# prints the ratio; the goal is at most 1.3.
# Usage: bench/write_flash_all.sh [BUILD_DIR]   (default build/release, built when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
devices=8
rounds=${ROUNDS:-3}
ctl=$build/tools/tapperctl/tapperctl
vdev=$build/tools/tapper-vdev

if [[ ! -x $ctl || ! -x $vdev ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --target tapperctl tapper-vdev -- -j2 >/dev/null
fi

# shellcheck source=bench/vdev_pool.sh
source bench/vdev_pool.sh
start_vdevs "$devices"
all=$(IFS=,; echo "${ports[*]}")

"$ctl" read -o "$work/setup.qtb" --port "${ports[0]}" 2>/dev/null

# The fastest of the rounds, in seconds: the least disturbed by anything else on the machine.
best_of() {
    local times=()
    for _ in $(seq 1 "$rounds"); do
        local start end
        start=$(date +%s.%N)
        "$ctl" write "$work/setup.qtb" --flash "$@" >/dev/null 2>&1
        end=$(date +%s.%N)
        times+=("$start $end")
    done
    printf '%s\n' "${times[@]}" | awk 'NR == 1 || $2 - $1 < best { best = $2 - $1 } END { print best }'
}

one=$(best_of --port "${ports[0]}")
many=$(best_of --all --port "$all")
awk -v one="$one" -v many="$many" -v n="$devices" 'BEGIN {
    printf "write --flash, 1 device:         %.3f s\n", one
    printf "write --flash --all, %d devices:  %.3f s\n", n, many
    printf "ratio %d devices / 1 device:     %.2f (goal: at most 1.3)\n", n, many / one
}'
