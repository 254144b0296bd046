#!/usr/bin/env bash
# Builds Oniguruma (the regular-expression key's library) for Windows x86-64 with MinGW-w64, as a
# static library, from Debian's source package, and installs it into a folder of the user's cache
# keyed by the version and the build options, so that later builds on this machine reuse it.
# Prints that folder (include/oniguruma.h, lib/libonig.a).
#
#     build-onig-msw.sh          # the folder, built when missing
#
# ZANOD_WX_CACHE names the cache's parent folder, as for wxWidgets (default ~/.cache/zanod).
set -euo pipefail

ONIG_PACKAGE=libonig
ONIG_VERSION=6.9.8
root="$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."
CMAKE_OPTIONS=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DINSTALL_DOCUMENTATION=OFF -DINSTALL_EXAMPLES=OFF
    -DENABLE_POSIX_API=OFF -DENABLE_BINARY_COMPATIBLE_POSIX_API=OFF
)

cache_root="${ZANOD_WX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zanod}"
options_hash=$(printf '%s\n' "${CMAKE_OPTIONS[@]}" "$(cat "$root/cmake/mingw-w64-x86_64.cmake")" | sha256sum | cut -c1-12)
prefix="$cache_root/onig-$ONIG_VERSION-msw-$options_hash"
if [[ -f "$prefix/lib/libonig.a" && -f "$prefix/include/oniguruma.h" ]]; then
    echo "$prefix"
    exit 0
fi

work="$cache_root/onig-$ONIG_VERSION-msw-$options_hash.work"
rm -rf "$work"
bash "$root/scripts/fetch-debian-source.sh" "$ONIG_PACKAGE" "$work"
grep -q "ONIGURUMA_VERSION_MINOR *9" "$work/source/tree/src/oniguruma.h"

echo "build-onig-msw: building Oniguruma $ONIG_VERSION for Windows" >&2
cmake -S "$work/source/tree" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${CMAKE_OPTIONS[@]}" >"$work/configure.log" 2>&1 \
    || { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j"$(nproc)" >"$work/make.log" 2>&1 || { tail -n 40 "$work/make.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 40 "$work/install.log" >&2; exit 1; }
rm -rf "$work"
echo "$prefix"
