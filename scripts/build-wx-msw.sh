#!/usr/bin/env bash
# Builds wxWidgets 3.2 for Windows x86-64 (MSW, static, Unicode) with MinGW-w64 from Debian's
# source package, and installs it into a folder of the user's cache keyed by the version and the
# configure options, so that later builds on this machine reuse it. Prints that folder.
#
#     build-wx-msw.sh            # the folder, built when missing
#
# ZANOD_WX_CACHE names the cache's parent folder (default ~/.cache/zanod). The source comes through
# scripts/fetch-debian-source.sh, which leaves the machine's apt sources as they are.
set -euo pipefail

WX_PACKAGE=wxwidgets3.2
WX_VERSION=3.2.2
HOST=x86_64-w64-mingw32
# Only what the program uses: the core, base, aui and stc libraries; the images it shows are XPM.
CONFIGURE_OPTIONS=(
    --host=$HOST --disable-shared --enable-unicode --with-msw
    --with-zlib=sys --without-libpng --without-libjpeg --without-libtiff --without-expat
    --without-liblzma --without-opengl --with-regex=builtin
    --disable-svg --disable-xrc --disable-richtext --disable-html --disable-webview
    --disable-mediactrl --disable-propgrid --disable-ribbon --disable-sound
    --disable-webrequest --disable-debugreport --disable-tests
    --disable-precomp-headers
)

cache_root="${ZANOD_WX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zanod}"
options_hash=$(printf '%s\n' "${CONFIGURE_OPTIONS[@]}" "CXX=$HOST-g++-posix" | sha256sum | cut -c1-12)
prefix="$cache_root/wx-$WX_VERSION-msw-$options_hash"
if [[ -x "$prefix/bin/wx-config" ]]; then
    echo "$prefix"
    exit 0
fi

work="$cache_root/wx-$WX_VERSION-msw-$options_hash.work"
rm -rf "$work"
bash "$(dirname "${BASH_SOURCE[0]}")/fetch-debian-source.sh" "$WX_PACKAGE" "$work"
grep -q "wxMAJOR_VERSION *3" "$work/source/tree/include/wx/version.h"

echo "build-wx-msw: building wxWidgets $WX_VERSION for MSW (takes minutes)" >&2
mkdir -p "$work/build"
(
    cd "$work/build"
    ../source/tree/configure --prefix="$prefix" "${CONFIGURE_OPTIONS[@]}" \
        CC=$HOST-gcc-posix CXX=$HOST-g++-posix >configure.log 2>&1 \
        || { tail -n 40 configure.log >&2; exit 1; }
    make -j"$(nproc)" >make.log 2>&1 || { tail -n 40 make.log >&2; exit 1; }
    make install >install.log 2>&1 || { tail -n 40 install.log >&2; exit 1; }
)
rm -rf "$work"
echo "$prefix"
