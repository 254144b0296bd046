#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own, made on first use, so that nothing is
# written into the user's home. The Windows build's tests run through it (the toolchain file
# makes it ctest's emulator).
#
#     wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
#
# The prefix gets the Japanese faces the program names ("ＭＳ Ｐゴシック" and the like) as
# replacements by Debian's IPA faces, and keeps its wineserver a minute after the last program,
# so that a run of many tests starts it once.
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No .NET or HTML engine to offer to install, no menu entries or file links in the home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

if [[ ! -f "$prefix/.zanod-ready" ]]; then
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        if [[ ! -f "$prefix/.zanod-ready" ]]; then
            wineboot --init >/dev/null 2>&1
            replacements='HKCU\Software\Wine\Fonts\Replacements'
            for face in "ＭＳ Ｐゴシック" "MS Pゴシック" "MS PGothic" "MS UI Gothic"; do
                wine reg add "$replacements" /v "$face" /d IPAPGothic /f >/dev/null 2>&1
            done
            for face in "ＭＳ ゴシック" "MS ゴシック" "MS Gothic"; do
                wine reg add "$replacements" /v "$face" /d IPAGothic /f >/dev/null 2>&1
            done
            touch "$prefix/.zanod-ready"
        fi
    ) 9>"$prefix.lock"
fi
# The server and Wine's own services stay for the next program: started here, their output goes
# nowhere, or a program reading this one's output to its end would wait for them too. (The
# server is refused, and no matter, when one already runs.)
if wineserver -p 60 </dev/null >/dev/null 2>&1; then
    wine wineboot </dev/null >/dev/null 2>&1 || true
fi
exec wine "$@"
