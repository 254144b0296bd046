#!/usr/bin/env bash
# The builds CI makes beside scripts/test.sh, without the desktop program and with only the
# libraries and tests they run:
#   build-portable/  the engines without processor-specific instructions (-DZANOD_SIMD=OFF):
#                    the engine and command-line tests and the shared cases;
#   build-tsan/      ThreadSanitizer (-DZANOD_TSAN=ON): the tests that search on several
#                    threads: the parallel GREP, the GREP command, the KWIC of many
#                    files and of one file in pieces, the frame's (whose GREP runs on every core, and whose searches run
#                    on a worker thread beside the windows' thread as well) and the shared
#                    cases.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

jobs="$(nproc)"
common=(-DZANOD_GUI=OFF -DZANOD_WERROR=ON)

portable=build-portable
cmake -S . -B "$portable" -DCMAKE_BUILD_TYPE=Release -DZANOD_SIMD=OFF "${common[@]}"
cmake --build "$portable" -j"$jobs" --target search_tests results_tests cli_tests zanod-cli
for tests in search results cli; do
    ctest --test-dir "$portable/tests/$tests" --output-on-failure -j"$jobs"
done

tsan=build-tsan
cmake -S . -B "$tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANOD_TSAN=ON "${common[@]}"
# ThreadSanitizer wants its own fixed layout of the address space, which a kernel that
# randomises mappings over more bits (vm.mmap_rnd_bits above 28) may not leave free: its
# programs then die at start ("unexpected memory mapping"). They are run, and listed by the
# build, with the randomisation turned off for them.
launch=()
echo 'int main() {}' | c++ -fsanitize=thread -x c++ - -o "$tsan/tsan-probe"
if ! "$tsan/tsan-probe" 2>/dev/null; then
    launch=(setarch "$(uname -m)" -R)
fi
"${launch[@]}" cmake --build "$tsan" -j"$jobs" --target search_tests frame_tests zanod-cli
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"
"${launch[@]}" ctest --test-dir "$tsan/tests/search" --output-on-failure -j"$jobs" \
    -R '^(ParallelGrep|RunGrepCommand|LocateGrepFiles|KwicFiles|KwicPieces|InputEncoding)\.'
"${launch[@]}" ctest --test-dir "$tsan/tests/frame" --output-on-failure -j"$jobs"
"${launch[@]}" ctest --test-dir "$tsan/tests/cli" --output-on-failure -j"$jobs" -R '^cli_expected_output_cases$'
