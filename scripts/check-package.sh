#!/usr/bin/env bash
# Installs the Debian package on a clean Debian bookworm (a debootstrap chroot), runs the
# programs there, validates the desktop entry and metainfo, removes the package and checks that
# nothing is left behind. Usage: check-package.sh [PACKAGE.deb] (default: ./scripts/package.sh).
# The chroot is cached as build/chroot-cache/bookworm-minbase.tar.gz, downloaded packages in
# build/chroot-cache/archives; delete the folder to start afresh. Its packages come from the
# Debian mirror this machine's apt is set up with. Where it cannot run (not root, no chroot) it
# says why and ends with 77 (skipped).
set -euo pipefail
cd "$(dirname "$0")/.."

suite=bookworm
cache=$PWD/build/chroot-cache
tarball=$cache/$suite-minbase.tar.gz
root=$PWD/build/chroot-check/root

fail() { echo "check-package: FAILED: $*" >&2; exit 1; }
say() { echo "check-package: $*"; }

# Only root may build and enter a chroot; a container may also refuse mounts.
cannot_run() {
    [ "$(id -u)" -eq 0 ] || { echo "it needs root; to run it: sudo $0"; return; }
    command -v debootstrap >/dev/null ||
        { echo "debootstrap is not installed; to run it: scripts/install-deps.sh --packaging"; return; }
    chroot / true 2>/dev/null || { echo "chroot is not allowed here (a container without it?)"; return; }
    unshare --mount --propagation private true 2>/dev/null ||
        { echo "mounting in a namespace of its own is not allowed here"; return; }
    [ -n "$mirror" ] || echo "this machine's apt names no Debian mirror (apt-get indextargets)"
}

# The site apt fetches a Debian suite's main packages from, as this machine is set up: a mirror
# or proxy in its sources is the one way out on some networks.
# A host of another Debian release gives the site of its own suites.
apt_site() {
    apt-get indextargets --format '$(SITE) $(CODENAME) $(COMPONENT)' 2>/dev/null | awk -v suite="$1" '
        $3 != "main" { next }
        $2 == suite { print $1; found = 1; exit }
        !other && (suite ~ /-security$/) == ($2 ~ /-security$/) { other = $1 }
        END { if (!found && other) print other }'
}

make_chroot_tarball() {
    say "creating the $suite chroot (once; cached in $tarball)"
    local fresh=$cache/debootstrap
    rm -rf "$fresh"
    mkdir -p "$cache"
    debootstrap --variant=minbase "$suite" "$fresh" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
        fail "debootstrap failed; see $cache/debootstrap.log"
    tar -C "$fresh" -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf "$fresh"
}

unpack_chroot() {
    rm -rf "$root"
    mkdir -p "$root" "$cache/archives/partial"
    tar -C "$root" -xzf "$tarball"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    {
        echo "deb $mirror $suite main"
        echo "deb $mirror $suite-updates main"
        echo "deb $security $suite-security main"
    } >"$root/etc/apt/sources.list"
    # The host's proxy and its leniency about old Release files (a snapshot mirror) go along.
    apt-config dump Acquire | grep -E '^Acquire::(https?::Proxy|Check-Valid-Until|Check-Date) ' \
        >"$root/etc/apt/apt.conf.d/90host" || true
    # Package scripts start no services in the chroot.
    printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
    chmod 755 "$root/usr/sbin/policy-rc.d"
}

# Runs bash with the script on standard input in the chroot, with /proc, /dev and the package
# cache mounted in a mount namespace of its own, so that the mounts end with the command.
in_chroot() {
    unshare --mount --propagation private -- /bin/sh -c '
        mount -t proc proc "$1/proc" &&
        mount --rbind /dev "$1/dev" &&
        mount --bind "$2" "$1/var/cache/apt/archives" &&
        exec chroot "$1" /usr/bin/env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
            PATH=/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -s' sh "$root" "$cache/archives"
}

# Every path below / except the package manager's own records, caches, logs and home folders.
SNAPSHOT='snapshot() {
    find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
        -o -path /root -o -path /home -o -path /var/lib/apt -o -path /var/lib/dpkg \
        -o -path /var/cache/apt -o -path /var/cache/debconf -o -path /var/cache/ldconfig \
        -o -path /var/log \) -prune -o -print | sort >"$1"
}'

install_and_run() {
    in_chroot <<EOF
set -euo pipefail
$SNAPSHOT
apt-get update -qq
snapshot /tmp/before
apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb") >/tmp/install.log ||
    { cat /tmp/install.log; exit 1; }
dpkg -L tapperconfig | sort >/tmp/package-files
for program in tapperconfig tapperctl tapper-vdev; do
    [ "\$(command -v \$program)" = /usr/bin/\$program ] || { echo "\$program is not in /usr/bin"; exit 1; }
done
version=\$(tapperctl --version)
[ "\$version" = "tapperctl $version" ] || { echo "tapperctl --version says: \$version"; exit 1; }
tapperctl --demo show >/tmp/show.txt 2>/dev/null
grep -q "^Command lists: " /tmp/show.txt || { echo "tapperctl --demo show:"; cat /tmp/show.txt; exit 1; }
QT_QPA_PLATFORM=offscreen tapperconfig -demo -console >/tmp/gui.log 2>&1 &
gui=\$!
for _ in \$(seq 120); do
    grep -q "FirstTimeUpdate: done" /tmp/gui.log && break
    kill -0 \$gui 2>/dev/null || break
    sleep 0.5
done
kill \$gui 2>/dev/null || true
wait \$gui 2>/dev/null || true
grep -q "FirstTimeUpdate: done" /tmp/gui.log ||
    { echo "tapperconfig -demo did not fill its main window:"; tail -20 /tmp/gui.log; exit 1; }
[ -s /root/.local/state/tapperconfig/tapperconfig_log.txt ] ||
    { echo "tapperconfig wrote no log to the state folder"; exit 1; }
EOF
}

remove_and_compare() {
    in_chroot <<EOF
set -euo pipefail
$SNAPSHOT
apt-get purge -y -qq tapperconfig >/tmp/purge.log
apt-get autoremove --purge -y -qq >>/tmp/purge.log
! dpkg-query -W tapperconfig 2>/dev/null || { echo "dpkg still knows tapperconfig"; exit 1; }
left=\$(while read -r path; do [ ! -e "\$path" ] || [ -d "\$path" ] || echo "\$path"; done </tmp/package-files)
[ -z "\$left" ] || { echo "left behind by the package:"; echo "\$left"; exit 1; }
snapshot /tmp/after
diff /tmp/before /tmp/after || { echo "the system differs after removal (< gone, > new)"; exit 1; }
EOF
}

# The installed desktop entry, metainfo and manual page, checked with the build machine's tools.
validate_installed() {
    local share=$root/usr/share id
    id=$(basename "$(grep '\.desktop$' "$root/tmp/package-files")" .desktop)
    desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
    appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
    [ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon $id.svg"
    file "$share/icons/hicolor/128x128/apps/$id.png" | grep -q "128 x 128" || fail "no 128 px icon"
    zcat "$share/man/man1/tapperctl.1.gz" >"$root/tmp/tapperctl.1"
    # The page against the --help texts of the tapperctl installed beside it.
    local installed=$root/tmp/installed-tapperctl
    cat >"$installed" <<EOF
#!/bin/sh
exec unshare --mount --propagation private -- /bin/sh -c 'mount -t proc proc "\$0/proc" &&
    exec chroot "\$0" /usr/bin/env -i PATH=/usr/bin:/bin /usr/bin/tapperctl "\$@"' "$root" "\$@"
EOF
    chmod 755 "$installed"
    python3 scripts/tapperctl_man.py --check "$installed" "$root/tmp/tapperctl.1" ||
        fail "the installed tapperctl manual page"
    zcat "$share/man/man1/tapperconfig.1.gz" | groff -man -ww -z -Tutf8 ||
        fail "the installed tapperconfig manual page"
}

main() {
    local reason
    [ "$(id -u)" -ne 0 ] || ./scripts/install-deps.sh --packaging
    mirror=$(apt_site "$suite")
    mirror=${mirror%/}
    security=$(apt_site "$suite-security")
    security=${security%/}
    [ -n "$security" ] || security=$mirror-security
    reason=$(cannot_run)
    if [ -n "$reason" ]; then
        echo "SKIPPED: the package check cannot run: $reason"
        exit 77
    fi
    say "Debian from $mirror (security: $security), as this machine's apt has it"
    deb=${1:-$(./scripts/package.sh | tail -1)}
    [ -f "$deb" ] || fail "no package $deb"
    version=$(dpkg-deb -f "$deb" Version)
    say "checking $deb on a clean Debian $suite"
    [ -f "$tarball" ] || make_chroot_tarball
    unpack_chroot
    cp "$deb" "$root/tmp/"
    install_and_run || fail "installing or running the package"
    validate_installed
    remove_and_compare || fail "removing the package"
    rm -rf "$root"
    say "passed: installed, ran, validated and removed cleanly"
}

main "$@"
