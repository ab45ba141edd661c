#!/usr/bin/env bash
# Installs what is missing, builds Release and starts the configuration tool with the given switches.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release
exec build/release/src/app/tapperconfig "$@"
