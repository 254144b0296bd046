#!/usr/bin/env bash
# Builds zanod.exe and zanod-cli.exe for Windows x86-64 with MinGW-w64 (Release, in
# build-windows/) and packs them with the sample data and a short read-me into
# build-windows/zanod-windows-x86_64.zip and the installer build-windows/zanod-setup-<version>.exe
# (NSIS, scripts/windows-package/zanod.nsi). Installs what is missing first (scripts/install-deps.sh
# --windows) and builds wxWidgets for MSW and Oniguruma once into the user's cache
# (scripts/build-wx-msw.sh, scripts/build-onig-msw.sh), where later builds find them.
#
#     scripts/build-windows.sh          # the zip and the installer
#     scripts/build-windows.sh --test   # the zip, then the tests under Wine: the unit tests and
#                                       # the shared cases (ctest), the real window (Xvfb), and
#                                       # the installer (installed, its program tried, uninstalled)
#
# Wine keeps its prefix in the build tree (build-windows/wine-prefix): nothing is written into
# the user's home.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

run_tests=false
[[ "${1:-}" == "--test" ]] && run_tests=true

bash scripts/install-deps.sh --windows
wx_prefix=$(bash scripts/build-wx-msw.sh)
onig_prefix=$(bash scripts/build-onig-msw.sh)

build=build-windows
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DwxWidgets_CONFIG_EXECUTABLE="$wx_prefix/bin/wx-config" -DZANOD_WERROR=ON \
    -DZANOD_ONIG_INCLUDE_DIR="$onig_prefix/include" -DZANOD_ONIG_LIBRARY="$onig_prefix/lib/libonig.a"
cmake --build "$build" -j"$(nproc)"
# The prefix is made (or found) before the first test lists its cases.
scripts/wine-run.sh "$PWD/$build/wine-prefix" cmd /c exit

# The package: both programs, the variant tables that come with them (variants\ beside the
# programs, where they look for them), the sample with a profile of its own, the user's guide
# (which the program looks for in help/ beside it), the read-me.
package="$build/package/zanod"
rm -rf "$build/package"
mkdir -p "$package"
for program in zanod zanod-cli; do
    x86_64-w64-mingw32-strip -o "$package/$program.exe" "$build/$program.exe"
done
cp data/sample.db data/itaiji.txt "$package/"
# The variant tables, beside the programs, where they look for them.
cp -r data/variants "$package/variants"
mkdir -p "$package/help"
cp docs/help/zanod-guide.txt "$package/help/"
{
    sed 's|^ItaijiPath=data/itaiji.txt|ItaijiPath=itaiji.txt|' data/zanod.ini
    printf 'FilePattern=sample.db\r\n'
} >"$package/zanod.ini"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
# The read-me in UTF-8 with its byte-order mark and CR LF, which every Notepad reads as UTF-8
# (without the mark, a Japanese Notepad of before Windows 10 takes it for CP932).
{
    printf '\xEF\xBB\xBF'
    sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' scripts/windows-package/README.txt
} >"$package/README.txt"
sed 's/$/\r/' scripts/windows-package/run-sample.cmd >"$package/run-sample.cmd"
zip_file="$PWD/$build/zanod-windows-x86_64.zip"
rm -f "$zip_file"
(cd "$build/package" && zip -qr "$zip_file" zanod)
echo "build-windows: $zip_file"
# The installer of the same files (NSIS).
setup="$PWD/$build/zanod-setup-$version.exe"
makensis -V2 -WX -DVERSION="$version" -DPACKAGE="$PWD/$package" -DICON="$PWD/$build/windows-resources/zanod.ico" \
    -DOUTFILE="$setup" scripts/windows-package/zanod.nsi
echo "build-windows: $setup"

if $run_tests; then
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    # The tests' server and Wine's services go now, not a minute later, so nothing outlives the run.
    WINEPREFIX="$PWD/$build/wine-prefix" wineserver -k || true
    xvfb-run -a -s "-screen 0 1280x800x24" python3 tests/windows/window_smoke_test.py \
        --program "$build/zanod.exe" --data data --artifacts "$build/window-artifacts"
    # The window at 96, 144 and 192 DPI: its size, the toolbar's pictures, no button cut off.
    xvfb-run -a -s "-screen 0 2400x1800x24" python3 tests/windows/dpi_test.py --program "$build/zanod.exe" \
        --data data --artifacts "$build/dpi-artifacts"
    # The installer: installed silently, the installed program's window tried, uninstalled.
    xvfb-run -a -s "-screen 0 1280x800x24" python3 tests/windows/installer_test.py --setup "$setup" \
        --version "$version" --data data --prefix "$PWD/$build/wine-prefix" --artifacts "$build/installer-artifacts"
fi
