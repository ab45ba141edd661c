#!/usr/bin/env bash
# Builds Qt base for 64-bit Windows (MinGW-w64, posix threads, shared, Release) from Debian's
# source package of the Qt the system has, with the system's Qt tools as host tools, into a
# cache folder outside the checkout. A complete cache (its stamp names the same version and
# options) is reused as it is. Prints the cache folder on its last line.
#   --cached             only print the cache folder if it is complete, else fail
#   TAPPER_QT_MINGW_DIR  the cache folder (default ~/.cache/tapperconfig/qt6-mingw-<version>)
#   TAPPER_QT_JOBS       parallel compile jobs (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
only_cached=false
[ "${1:-}" = --cached ] && only_cached=true
$only_cached || ./scripts/install-deps.sh --windows

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
cache=${TAPPER_QT_MINGW_DIR:-$HOME/.cache/tapperconfig/qt6-mingw-$upstream}
stamp=$cache/tapperconfig-stamp

# The Windows platform plugin compiles only with every OpenGL flavour off, and links only with
# DirectWrite 3 off along with Direct2D; Debian's source lacks the tablet headers. FreeType stays
# on: on Windows the offscreen platform plugin, which the window tests use, needs it.
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=ON -DFEATURE_freetype=ON
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF
)
expected_stamp=$(printf 'qt6-base %s\n' "$version"; printf '%s\n' "${options[@]}")
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$expected_stamp" ]; then
    $only_cached || echo "Qt $upstream for MinGW is built already:"
    echo "$cache"
    exit 0
fi
if $only_cached; then
    echo "$cache"
    exit 1
fi

# apt-get source needs a deb-src entry; where there is none, one of our own mirrors the deb
# entries, in a file that can be removed again.
src_list=/etc/apt/sources.list.d/tapperconfig-deb-src.sources
has_deb_src() {
    grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}
if ! has_deb_src; then
    [ "$(id -u)" -eq 0 ] || { echo "Adding a deb-src entry needs root: run it with sudo" >&2; exit 1; }
    echo "Adding $src_list (source entries like the system's deb ones; remove the file to undo)"
    {
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -e "$f" ] && sed -E 's/^Types:.*/Types: deb-src/' "$f" && echo
        done
    } >"$src_list.tmp"
    lists=$(grep -hsE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list || true)
    if [ -n "$lists" ]; then
        sed -E 's/^deb /deb-src /' <<<"$lists" >"${src_list%.sources}.list"
    fi
    mv "$src_list.tmp" "$src_list"
    apt-get update -q
fi

echo "Building Qt $upstream base for MinGW into $cache."
echo "The first build takes about 30 minutes on two idle cores (about an hour of CPU time) and" \
     "needs about 4 GB while it builds; the result (about 80 MB) is reused from then on."
start=$(date +%s)
work=$cache-build
mkdir -p "$work"
if [ ! -d "$work/source" ]; then
    rm -rf "$work/download"
    mkdir -p "$work/download"
    (cd "$work/download" && apt-get source -q "qt6-base=$version")
    mv "$(find "$work/download" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')" "$work/source"
    rm -rf "$work/download"
fi
# A build cut short goes on where it stopped.
if [ ! -f "$work/build/build.ninja" ]; then
    cmake -S "$work/source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$cache" \
        "${options[@]}" >"$work/configure.log" ||
        { tail -n 40 "$work/configure.log" >&2; exit 1; }
fi
cmake --build "$work/build" -- -j"${TAPPER_QT_JOBS:-2}"
rm -rf "${cache:?}/bin" "${cache:?}/lib" "${cache:?}/plugins" "${cache:?}/include"
cmake --install "$work/build" >/dev/null
echo "$expected_stamp" >"$stamp"
rm -rf "$work"
echo "Qt $upstream for MinGW built in $(( ($(date +%s) - start) / 60 )) minutes:"
echo "$cache"
