#!/usr/bin/env bash
# Fetches Debian's source package PACKAGE, of the release the machine installs from (so that the
# source matches Debian's own build), and unpacks it into WORK/source/tree. The deb-src entry is
# given in a private apt configuration inside WORK; the machine's sources stay as they are.
#
#     fetch-debian-source.sh PACKAGE WORK
set -euo pipefail

package=$1
work=$2
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/source"

suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
cat >"$work/apt/sources.list.d/source.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_private=(-o "Dir::Etc::sourcelist=/dev/null" -o "Dir::Etc::sourceparts=$work/apt/sources.list.d"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
             -o "APT::Sandbox::User=$(id -un)")
echo "fetch-debian-source: fetching the source of $package" >&2
apt-get -q "${apt_private[@]}" update >&2
(cd "$work/source" && apt-get -q "${apt_private[@]}" source --download-only "$package" >&2)
dsc=$(ls "$work"/source/"${package}"_*.dsc | head -n1)
dpkg-source --no-check -x "$dsc" "$work/source/tree" >&2
