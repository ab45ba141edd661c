#!/usr/bin/env bash
# Builds the Release programs and packs them with their files into a Debian package (CPack);
# prints the package's path. The build folder is ./run.sh's, so what it built is reused.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --packaging
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAPPER_WERROR=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build/release --target tapper_package_files
rm -f build/release/tapperconfig_*.deb
(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls build/release/tapperconfig_*.deb)
echo "$deb"
