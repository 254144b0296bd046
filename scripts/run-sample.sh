#!/usr/bin/env bash
# Sets up what is missing, builds zanod (Release, in build/) and opens the desktop program on the
# bundled sample database: its profile (build/sample/zanod.ini) sets the search bar on
# data/sample.db with the sample's key, delimiter, location marks and variant file, and the
# window opens showing that KWIC result. Without a display it prints the result instead.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"

profile=build/sample/zanod.ini
python3 scripts/sample_profile.py "$profile"
result=build/sample/kwic-result.txt
build/zanod-cli kwic --profile "$profile" --encoding cp932 data/sample.db >"$result"

if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    echo "run-sample: no display; the KWIC result of the sample:" >&2
    exec build/zanod-cli kwic --profile "$profile" data/sample.db
fi
ZANOD_PROFILE="$PWD/$profile" exec build/zanod "$result"
