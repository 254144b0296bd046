#!/usr/bin/env bash
# Builds zanod.exe and zanod-cli.exe for Windows x86-64 with MinGW-w64 (Release, in
# build-windows/) and packs them with the sample data and a short read-me into
# build-windows/zanod-windows-x86_64.zip. Installs what is missing first (scripts/install-deps.sh
# --windows) and builds wxWidgets for MSW once into the user's cache (scripts/build-wx-msw.sh),
# where later builds find it.
#
#     scripts/build-windows.sh          # the zip
#     scripts/build-windows.sh --test   # the zip, then the tests under Wine: the unit tests and
#                                       # the shared cases (ctest), and the real window (Xvfb)
#
# Wine keeps its prefix in the build tree (build-windows/wine-prefix): nothing is written into
# the user's home.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

run_tests=false
[[ "${1:-}" == "--test" ]] && run_tests=true

bash scripts/install-deps.sh --windows
wx_prefix=$(bash scripts/build-wx-msw.sh)

build=build-windows
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DwxWidgets_CONFIG_EXECUTABLE="$wx_prefix/bin/wx-config" -DZANOD_WERROR=ON
cmake --build "$build" -j"$(nproc)"
# The prefix is made (or found) before the first test lists its cases.
scripts/wine-run.sh "$PWD/$build/wine-prefix" cmd /c exit

# The package: both programs, the sample with a profile of its own, the user's guide (which
# the program looks for in help/ beside it), the read-me.
package="$build/package/zanod"
rm -rf "$build/package"
mkdir -p "$package"
for program in zanod zanod-cli; do
    x86_64-w64-mingw32-strip -o "$package/$program.exe" "$build/$program.exe"
done
cp data/sample.db data/itaiji.txt "$package/"
mkdir -p "$package/help"
cp docs/help/zanod-guide.txt "$package/help/"
{
    sed 's|^ItaijiPath=data/itaiji.txt|ItaijiPath=itaiji.txt|' data/zanod.ini
    printf 'FilePattern=sample.db\r\n'
} >"$package/zanod.ini"
sed 's/$/\r/' scripts/windows-package/README.txt >"$package/README.txt"
sed 's/$/\r/' scripts/windows-package/run-sample.cmd >"$package/run-sample.cmd"
zip_file="$PWD/$build/zanod-windows-x86_64.zip"
rm -f "$zip_file"
(cd "$build/package" && zip -qr "$zip_file" zanod)
echo "build-windows: $zip_file"

if $run_tests; then
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
    # The tests' server and Wine's services go now, not a minute later, so nothing outlives the run.
    WINEPREFIX="$PWD/$build/wine-prefix" wineserver -k || true
    xvfb-run -a -s "-screen 0 1280x800x24" python3 tests/windows/window_smoke_test.py \
        --program "$build/zanod.exe" --data data --artifacts "$build/window-artifacts"
fi
