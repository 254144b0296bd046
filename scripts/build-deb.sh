#!/usr/bin/env bash
# Builds the Debian package build-deb/zanod_<version>_<arch>.deb (CPack; what goes where is in
# cmake/ZanodInstall.cmake): both programs in Release for the prefix /usr, without the tests.
# Installs what is missing first (scripts/install-deps.sh --deb).
#
#     scripts/build-deb.sh          # the package
#     scripts/build-deb.sh --test   # the package, then lintian on it (and the desktop entry and
#                                   # the AppStream metadata validated), then the package installed
#                                   # in a fresh minimal Debian 12 (tests/debian/install_test.sh,
#                                   # as root: it makes a chroot)
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

run_tests=false
[[ "${1:-}" == "--test" ]] && run_tests=true

bash scripts/install-deps.sh --deb

build=build-deb
# Debian's own compiler and linker flags, with all its hardening (bind now among it).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DZANOD_WERROR=ON \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)"
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/zanod_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/zanod_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || { echo "build-deb: cpack made no $deb" >&2; exit 1; }
echo "build-deb: $PWD/$deb"

if $run_tests; then
    # Errors and warnings fail; what lintian only notes is shown.
    lintian --fail-on error,warning --info "$deb"
    desktop-file-validate scripts/linux-package/org.zanod.Zanod.desktop
    appstreamcli validate --no-net "$build/linux-package/org.zanod.Zanod.metainfo.xml"
    bash tests/debian/install_test.sh "$deb" "$build/fresh-debian-artifacts"
fi
