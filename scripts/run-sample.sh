#!/usr/bin/env bash
# Sets up what is missing, builds zanod (Release, in build/) and runs the KWIC search of the
# bundled sample database with its profile.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
exec build/zanod-cli kwic --profile data/zanod.ini data/sample.db
