#!/usr/bin/env bash
# Makes from the window program's Windows folder (scripts/windows-check.sh deploys it into
# build/windows-deploy) a portable zip and a per-user installer, both named with the version:
#   package-windows.sh [FOLDER [OUTPUT]]  ->  OUTPUT/tapperconfig-VERSION-windows-x64.zip
#                                            OUTPUT/tapperconfig-VERSION-windows-x64-setup.exe
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
folder=$(realpath "${1:-build/windows-deploy}")
output=${2:-build/windows-package}
if [ ! -f "$folder/bin/tapperconfig.exe" ]; then
    echo "No tapperconfig.exe in $folder/bin: run scripts/windows-check.sh first" >&2
    exit 1
fi
version=$(sed -nE 's/^project\(tapperconfig VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
name=tapperconfig-$version-windows-x64
mkdir -p "$output"
output=$(realpath "$output")
rm -f "$output/$name.zip" "$output/$name-setup.exe"

# The zip unpacks into a folder named like itself.
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cp -r "$folder" "$staging/$name"
rm -f "$staging/$name"/bin/*_log.txt
(cd "$staging" && zip -q -r -9 "$output/$name.zip" "$name")

makensis -V2 -DVERSION="$version" -DSOURCE="$staging/$name" -DOUTFILE="$output/$name-setup.exe" \
    "$root/scripts/windows/installer.nsi"
ls -l "$output/$name.zip" "$output/$name-setup.exe"
