#!/usr/bin/env bash
# Installs what is missing, builds the programs in Release and starts the configuration tool with
# the given switches.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/build-release.sh
exec build/release/src/app/tapperconfig "$@"
