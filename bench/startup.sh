#!/usr/bin/env bash
# Start-up time and peak memory of `tapperconfig -demo` against a like-for-like reference window
# and a bare Qt window, Release build, 9 cold starts of each alternated on one display (an Xvfb
# of its own when there is one).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build build/release --target tapperconfig bench_bare_window
tool=$PWD/build/release/src/app/tapperconfig
bare=$PWD/build/release/bench/bench_bare_window

if command -v Xvfb >/dev/null; then
    display=:$((90 + RANDOM % 100))
    # -noreset: a desktop's display server is not set up anew for each program that starts, but
    # without it Xvfb resets (keymap compiled again, GLX reloaded) whenever its last client quits.
    Xvfb "$display" -noreset -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null' EXIT
    sleep 1
    export DISPLAY=$display
    unset QT_QPA_PLATFORM
else
    echo "Xvfb not found: measuring on the offscreen platform"
    export QT_QPA_PLATFORM=offscreen
fi
python3 bench/startup.py "$tool" "$bare" "${1:-9}"
