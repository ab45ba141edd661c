#!/usr/bin/env bash
# Installs what is missing, builds Debug with sanitizers (warnings are errors) and runs every test,
# then builds the fuzz targets with clang and runs each over its seed corpus (TAPPER_FUZZ_CORPUS=0
# leaves that to the caller, as CI does, which runs it as a stage of its own).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh --fuzz --x11-tests --checks
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAPPER_SANITIZE=ON -DTAPPER_WERROR=ON \
    "${launcher[@]}"
cmake --build build/debug
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
ctest --test-dir build/debug --output-on-failure "$@"
if [ "${TAPPER_FUZZ_CORPUS:-1}" = 0 ]; then
    exit 0
fi
# It says so when it skips (77): clang's fuzzer runtime missing where the install did not bring it.
./scripts/fuzz.sh --corpus || [ $? -eq 77 ]
