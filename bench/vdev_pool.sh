# Virtual devices on pseudo-terminals for the benchmarks; sourced once $vdev names tapper-vdev.
# `start_vdevs N [ARGS...]` starts N of them and appends their ports to `ports`; a scratch folder
# is in $work; all of it goes when the script ends.
work=$(mktemp -d)
pids=()
ports=()
stop_vdevs() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop_vdevs EXIT

start_vdevs() {
    local count=$1 first=${#pids[@]} i
    shift
    for ((i = first; i < first + count; i++)); do
        "$vdev" "$@" >"$work/vdev$i" 2>/dev/null &
        pids+=($!)
    done
    for ((i = first; i < first + count; i++)); do
        until [[ -s $work/vdev$i ]]; do sleep 0.05; done
        ports+=("$(head -n 1 "$work/vdev$i")")
    done
}
