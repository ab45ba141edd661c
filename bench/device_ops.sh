#!/usr/bin/env bash
# How close tapperctl's device operations come to the waits the device protocol prescribes.
# Times read, write, flash and factory through `tapperctl --port` against tapper-vdev on a
# pseudo-terminal, the median of RUNS runs each, and `tapperctl --version` as the cost of
# starting the process; prints for each operation measured / (protocol waits + process start).
# The goal is at most 1.05. Each operation is timed as users run it (with the backup read it
# does first) and with --no-backup. Run it on an otherwise idle machine: the load is printed.
# Usage: bench/device_ops.sh [RUNS]   (default 9)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tapperctl tapper-vdev -- -j2 >/dev/null
ctl=$PWD/$build/tools/tapperctl/tapperctl
vdev=$PWD/$build/tools/tapper-vdev

# shellcheck source=bench/vdev_pool.sh
source bench/vdev_pool.sh
# Backups and the remembered port go to folders of the bench's own.
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

start_vdevs 1
port=${ports[0]}
"$ctl" read -o "$work/device.qtb" --port "$port" 2>/dev/null

# The median of the runs' wall times in ms; bash's own clock, so no process is started to read it.
median_ms() {
    local times=()
    for _ in $(seq 1 "$runs"); do
        local start=$EPOCHREALTIME
        "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
        local end=$EPOCHREALTIME
        times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", (e - s) * 1000 }')")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 }
        END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}

# The waits of the protocol, in ms (src/device): identify 100 after "h;"; a read 100 after "o;";
# a write 100 between "i;" and the string and 300 after it, then the read back; "s;" and
# "factory;" 300 after. The backup before write, flash and factory is one more read.
identify=100
read=100
backup=$read
write=$((100 + 300 + read))
flash=300
factory=300

start_ms=$(median_ms "$ctl" --version)
echo "load (uptime): $(uptime | sed 's/.*load average: //')"
printf 'process start (tapperctl --version): %.1f ms, median of %d\n\n' "$start_ms" "$runs"
printf '%-26s %9s %9s %9s %7s\n' operation "waits ms" "+start" "measured" ratio

report() {
    local name=$1 waits=$2
    shift 2
    local measured
    measured=$(median_ms "$ctl" "$@" --port "$port")
    awk -v n="$name" -v w="$waits" -v s="$start_ms" -v m="$measured" 'BEGIN {
        printf "%-26s %9d %9.1f %9.1f %7.3f%s\n", n, w, w + s, m, m / (w + s),
            (m / (w + s) <= 1.05 ? "" : "  over 1.05")
    }'
}

report read $((identify + read)) read -o "$work/out.qtb"
report write $((identify + backup + write)) write "$work/device.qtb"
report "write --no-backup" $((identify + write)) write "$work/device.qtb" --no-backup
report flash $((identify + backup + flash)) flash
report "flash --no-backup" $((identify + flash)) flash --no-backup
report "factory --yes" $((identify + backup + factory)) factory --yes
report "factory --yes --no-backup" $((identify + factory)) factory --yes --no-backup
echo
echo "goal: every ratio at most 1.05"
