#!/usr/bin/env bash
# Builds the Qt-free core, its tests and tapperctl.exe for 64-bit Windows with MinGW-w64, runs
# the tests under Wine, then drives tapperctl.exe through Wine's COM5 against tapper-vdev on a
# pseudo-terminal: read, write --flash, show, and the start-up banner in its log.
# Where scripts/build-qt-mingw.sh has built Qt for MinGW, it goes on with the window program
# (scripts/windows-window-check.sh) and its zip and installer (scripts/package-windows.sh).
# TAPPER_VDEV may name a tapper-vdev built already; otherwise one is built into build/host.
#   --part core    only the Qt-free part
#   --part window  only the window program's part; without Qt for MinGW it says so and ends
#                  with 77 (skipped)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
part=all
if [ "${1:-}" = --part ]; then
    part=${2:-}
    case $part in
    core | window) ;;
    *) echo "windows-check: --part takes core or window" >&2; exit 2 ;;
    esac
fi
skip_window() {
    echo "SKIPPED: Qt for MinGW is not built on this machine; to run it: scripts/build-qt-mingw.sh" \
        "(about half an hour, once)"
    exit "$1"
}
if [ "$part" = window ] && ! "$root/scripts/build-qt-mingw.sh" --cached >/dev/null; then
    skip_window 77
fi
./scripts/install-deps.sh --windows

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build/mingw -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DTAPPER_GUI=OFF -DTAPPER_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine "${launcher[@]}"
nice cmake --build build/mingw -- -j2

vdev=${TAPPER_VDEV:-}
if [ -z "$vdev" ]; then
    cmake -S . -B build/host -G Ninja -DTAPPER_GUI=OFF -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
    nice cmake --build build/host --target tapper-vdev -- -j2
    vdev=$root/build/host/tools/tapper-vdev
fi

work=$root/build/windows-e2e
rm -rf "$work"
mkdir -p "$work"
pids=()
cleanup() {
    wineserver -k 2>/dev/null || true
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

# A display of its own for everything that runs under Wine, started before Wine's desktop is.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

export WINEPREFIX=$root/build/wineprefix WINEDEBUG=-all
if [ ! -d "$WINEPREFIX/drive_c" ]; then
    echo "Creating the Wine prefix (the first start takes a while)"
    nice wineboot -i
fi
# One Wine desktop window holds every window, so that keys sent to it reach the active one.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1200x960 /f >/dev/null 2>&1
wineserver -k 2>/dev/null || true
# Wine's server and its services stay up for the whole check, their output in a file: a service
# started by a test would hold ctest's output pipe open until the server ends, which lists every
# object left when it does.
wineserver -p >"$work/wine.log" 2>&1 || true
wineboot >>"$work/wine.log" 2>&1

# start_vdev COMn [switches]: a tapper-vdev on a pseudo-terminal of its own behind Wine's COMn.
start_vdev() {
    local port=$1
    shift
    "$vdev" "$@" >"$work/$port.tty" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 100); do
        [ -s "$work/$port.tty" ] && break
        sleep 0.1
    done
    local tty
    tty=$(head -n 1 "$work/$port.tty")
    if [ ! -c "$tty" ]; then
        echo "tapper-vdev gave no terminal for $port" >&2
        exit 1
    fi
    ln -sfn "$tty" "$WINEPREFIX/dosdevices/${port,,}"
}
start_vdev COM5
start_vdev COM6 --stalled

ctl() {
    (cd "$work" && nice wine "$root/build/mingw/tools/tapperctl/tapperctl.exe" "$@")
}
check() {
    python3 "$root/scripts/windows_e2e.py" "$@"
}

if [ "$part" != window ]; then
    echo "== The core's tests under Wine"
    TAPPER_TEST_COM_PORT=COM5 TAPPER_TEST_STALLED_PORT=COM6 \
        nice ctest --test-dir build/mingw -E layering --output-on-failure

    echo "== tapperctl.exe through Wine's COM5"
    ctl --port COM5 --logfile ctl.log read -o before.qtb
    ctl export before.qtb -o before.json
    check change "$work/before.json" "$work/changed.json"
    ctl import changed.json -o changed.qtb
    ctl --port COM5 --yes write changed.qtb --flash
    ctl --port COM5 --json show >"$work/device.json"
    ctl --json show changed.qtb >"$work/file.json"
    check same "$work/device.json" "$work/file.json"
    check banner "$work/ctl.log"
    echo "Windows check passed: the core's tests under Wine, and tapperctl.exe read, write --flash" \
        "and show over COM5"
fi
[ "$part" = core ] && exit 0

qt=$("$root/scripts/build-qt-mingw.sh" --cached) || skip_window 0
source "$root/scripts/windows-window-check.sh"
"$root/scripts/package-windows.sh" "$root/build/windows-deploy" "$root/build/windows-package"
source "$root/scripts/windows-installer-check.sh"
echo "Windows check passed: tapperconfig.exe under Wine with -demo, a fault, -port COM5 and the" \
    "search; its window tests; the zip and the installer, installed and removed"
