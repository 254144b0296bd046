#!/usr/bin/env bash
# Installs the Debian package in a fresh minimal Debian 12 (a chroot of debootstrap's minbase,
# nothing else installed) with apt, as a user would, then runs tests/debian/installed_test.sh
# there: the command line on the installed sample, the window under Xvfb. Needs root (chroot,
# mounts). The base system is made once (about a minute) and kept in the user's cache
# (ZANOD_DEBIAN_CACHE, default ~/.cache/zanod).
#
#     install_test.sh build-deb/zanod_VERSION_ARCH.deb [ARTIFACTS_DIR]
set -euo pipefail
deb=$(readlink -f "$1")
artifacts=${2:-}
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

cache="${ZANOD_DEBIAN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zanod}"
base="$cache/debian-bookworm-minbase.tar"
if [[ ! -f "$base" ]]; then
    echo "install_test: making a minimal Debian 12 once into $base" >&2
    mkdir -p "$cache"
    rm -rf "$base.root"
    debootstrap --variant=minbase bookworm "$base.root" http://deb.debian.org/debian >"$base.log" 2>&1 ||
        { tail -n 20 "$base.log" >&2; exit 1; }
    tar -C "$base.root" -cf "$base.new" . && mv "$base.new" "$base"
    rm -rf "$base.root" "$base.log"
fi

root=$(mktemp -d "${TMPDIR:-/tmp}/zanod-fresh-debian.XXXXXX")
mounts=(proc dev dev/pts tmp)
cleanup() {
    local m
    for ((m = ${#mounts[@]} - 1; m >= 0; m--)); do
        mountpoint -q "$root/${mounts[m]}" && { umount "$root/${mounts[m]}" 2>/dev/null || umount -l "$root/${mounts[m]}"; }
    done
    grep -q " $root/" /proc/mounts || rm -rf "$root"
}
trap cleanup EXIT
tar -C "$root" -xf "$base"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/tmp"
mkdir -p "$root/tmp/test/artifacts"
cp "$deb" "$here/installed_test.sh" "$root/tmp/test/"

status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive /bin/bash /tmp/test/installed_test.sh "/tmp/test/$(basename "$deb")" \
    /tmp/test/artifacts || status=$?
if [[ -n "$artifacts" ]]; then
    mkdir -p "$artifacts"
    cp -r "$root/tmp/test/artifacts/." "$artifacts/"
    # The screenshot as PNG, by the ImageMagick of this machine (the window tests' own).
    if [[ -f "$artifacts/window.xwd" ]]; then
        convert "xwd:$artifacts/window.xwd" "$artifacts/window.png" && rm "$artifacts/window.xwd"
    fi
fi
exit $status
