#!/usr/bin/env bash
# Installs the Debian packages the build needs; with --fuzz also clang and its libFuzzer runtime
# (the default clang's), with --packaging those that build the .deb and check it on a clean
# system, with --windows those of the Windows check, with --x11-tests the X server, window
# manager and xdotool that the end-to-end test of following the window in front runs on, with
# --checks Universal Ctags, which the check of function sizes reads the sources with.
# apt-get runs only when one is missing.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-serialport-dev libfmt-dev libgtest-dev libcli11-dev
          nlohmann-json3-dev libfontconfig-dev libxcb1-dev pkg-config python3 librsvg2-bin groff-base
          desktop-file-utils appstream qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
for option in "$@"; do
    case $option in
    --fuzz) packages+=(clang libclang-rt-dev) ;;
    --packaging) packages+=(dpkg-dev file debootstrap) ;;
    # MinGW-w64 with posix threads, GoogleTest's sources, Wine to run it all; Qt's source package
    # and what builds it, a display for the window program, the zip and the installer.
    --windows) packages+=(g++-mingw-w64-x86-64-posix googletest wine64 wine fonts-wine
                          fonts-liberation dpkg-dev perl binutils-mingw-w64-x86-64 xvfb xdotool
                          imagemagick zip unzip nsis) ;;
    --x11-tests) packages+=(xvfb openbox xdotool) ;;
    --checks) packages+=(universal-ctags) ;;
    *) echo "install-deps: unknown option $option (--fuzz, --packaging, --windows, --x11-tests, --checks)" >&2; exit 2 ;;
    esac
done
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
    echo "Missing packages: ${missing[*]}. Install them with your system's package manager." >&2
    exit 1
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
