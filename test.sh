#!/usr/bin/env bash
# Installs what is missing, builds Debug with sanitizers and runs every test, then builds the fuzz
# targets with clang and runs each over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh --fuzz --x11-tests
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAPPER_SANITIZE=ON "${launcher[@]}"
cmake --build build/debug
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
ctest --test-dir build/debug --output-on-failure "$@"
./scripts/fuzz.sh --corpus
