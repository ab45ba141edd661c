#!/usr/bin/env bash
# The build ./run.sh makes, and CI with it: installs what is missing and builds the programs
# (tapperconfig, tapperctl, tapper-vdev) in Release into build/release. Warnings are not errors
# here: a newer compiler's new warning must not stop a user's build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAPPER_WERROR=OFF >/dev/null
cmake --build build/release --target tapperconfig tapperctl tapper-vdev
