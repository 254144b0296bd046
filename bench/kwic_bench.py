#!/usr/bin/env python3
"""Times the KWIC search of zanod-cli on a large CP932 text and ripgrep on the same text.

The text (at least 100 MB by default) is built in bench/out/ by repeating the works and the
text databases of the shared corpus; it is kept there and rebuilt only when the corpus or the
size changes. Both programs search the same key, a two-kanji word with few hits; each is run
once to warm the page cache and then timed best of five. Prints MB/s (1 MB = 10^6 bytes) for
both, the ratio of the two speeds and the peak resident set size of zanod-cli; then the time of
`cat` of the text to /dev/null beside it, and zanod-cli pinned to one core and to two for the
same key (a file is searched in pieces on every core the process may use); both programs again
for "の", a key found in nearly every record; then the variant keys and the regular-expression
key (bench_common.py).

Usage: python3 bench/kwic_bench.py [--cli build/zanod-cli] [--shared ../shared] [...]
or, from a configured build: cmake --build build --target bench
"""

import argparse
import os
import shutil
import tempfile
from pathlib import Path

from bench_common import (KWIC_MARKS, PROJECT, VARIANT_FILE_MISSING, add_common_arguments, build_text, corpus_sources,
                          fail, time_best, time_regex_key, time_variant_keys)


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    add_common_arguments(parser)
    parser.add_argument("--size-mb", type=int, default=100,
                        help="least size of the text in MiB (default 100)")
    parser.add_argument("--rg", default="rg", help="the ripgrep program (default rg)")
    parser.add_argument("--pinned", help="the two cores of the pinned runs, as taskset -c takes them "
                                         "(default the first two the process may use)")
    return parser.parse_args()


def check_cli(key_cp932, closed=True):
    # The key as the result marks it: ［key］, or for a pattern ［ and the text its hits begin with
    hit = b"\x81m" + key_cp932 + (b"\x81n" if closed else b"")

    def check(stdout, stderr, code):
        messages = [line for line in stderr.decode("cp932", "replace").splitlines() if line]
        unexpected = [line for line in messages if not line.endswith(VARIANT_FILE_MISSING)]
        if code not in (0, 1) or unexpected or (code == 1 and not messages):
            fail(f"zanod-cli exited with {code}: " + " / ".join(messages))
        lines = stdout.split(b"\r\n")
        # The first line names the key forms; every hit line after it marks the key once.
        return sum(1 for line in lines[1:] if hit in line)

    return check


def check_rg(stdout, stderr, code):
    if code not in (0, 1):
        fail(f"rg exited with {code}: {stderr.decode('utf-8', 'replace').strip()}")
    return int(stdout.strip() or 0)


def main():
    args = parse_args()
    cli = args.cli.resolve()
    if not os.access(cli, os.X_OK):
        fail(f"{cli} is not built (cmake --build build)")
    rg = shutil.which(args.rg)
    if not rg:
        fail(f"{args.rg} not found (scripts/install-deps.sh installs ripgrep)")
    key_cp932 = args.key.encode("cp932")

    text = build_text(corpus_sources(args.shared), args.out.resolve(), args.size_mb << 20)
    size = text.stat().st_size
    out = text.parent

    with tempfile.TemporaryDirectory(prefix="zanod-bench-") as temp:
        profile = Path(temp) / "zanod.ini"
        profile.write_bytes(b"")
        def cli_argv_of(key, variants):
            return [
                os.fsencode(cli), b"kwic", b"--encoding", b"cp932", b"--profile", os.fsencode(profile),
                b"--key", key, *KWIC_MARKS,
            ] + ([b"--variants", os.fsencode(variants)] if variants else []) + [os.fsencode(text)]

        cli_argv = cli_argv_of(key_cp932, None)
        rg_argv = [os.fsencode(rg), b"-E", b"shift_jis", b"-c", args.key.encode("utf-8"), os.fsencode(text)]

        print(f"text: {text} ({size / 1e6:.1f} MB), key {args.key}, best of {args.runs} after one warm-up")
        cli_seconds, cli_cpu, cli_hits, cli_rss = time_best("zanod-cli", cli_argv, args.runs, out,
                                                            check_cli(key_cp932))
        rg_seconds, rg_cpu, rg_lines, _ = time_best("rg", rg_argv, args.runs, out, check_rg)
        # The least any reading of the text costs: cat of it to nothing.
        cat_argv = [b"/bin/sh", b"-c", b'exec cat "$0" >/dev/null', os.fsencode(text)]
        cat_seconds, _, _, _ = time_best("cat", cat_argv, args.runs, out, lambda stdout, stderr, code: 0)
        # The rare key on one core and on two (the file searched in pieces on every core the
        # process may use), pinned with taskset.
        cores = sorted(os.sched_getaffinity(0))
        two = args.pinned.split(",") if args.pinned else [str(core) for core in cores[:2]]
        taskset = shutil.which("taskset")
        pinned = {}
        if taskset and len(two) == 2:
            for count in (1, 2):
                listed = ",".join(two[:count]).encode()
                pinned[count] = time_best(f"zanod-cli-{count}-cores", [os.fsencode(taskset), b"-c", listed] + cli_argv,
                                          args.runs, out, check_cli(key_cp932))[0]
        # A key found in nearly every record: every record is read code by code.
        common = "の"
        common_seconds, _, common_hits, _ = time_best("zanod-cli-common", cli_argv_of(common.encode("cp932"), None),
                                                      args.runs, out, check_cli(common.encode("cp932")))
        common_rg_argv = [os.fsencode(rg), b"-E", b"shift_jis", b"-c", common.encode("utf-8"), os.fsencode(text)]
        common_rg_seconds, _, _, _ = time_best("rg-common", common_rg_argv, args.runs, out, check_rg)

        cli_speed = size / 1e6 / cli_seconds
        rg_speed = size / 1e6 / rg_seconds
        print(f"zanod-cli kwic: {cli_seconds:8.3f} s {cli_speed:9.1f} MB/s  (CPU {cli_cpu:.3f} s)  "
              f"{cli_hits} hits, peak RSS {cli_rss / 1024:.1f} MiB")
        print(f"rg -c:          {rg_seconds:8.3f} s {rg_speed:9.1f} MB/s  (CPU {rg_cpu:.3f} s)  "
              f"{rg_lines} matching lines")
        print(f"ratio (zanod-cli / rg speed): {cli_speed / rg_speed:.3f} by the clock, "
              f"{rg_cpu / cli_cpu:.3f} by CPU time")
        print(f"cat >/dev/null: {cat_seconds:8.3f} s; zanod-cli kwic / cat time: {cli_seconds / cat_seconds:.2f}")
        if pinned:
            print(f"zanod-cli kwic pinned to {','.join(two)}: 1 core {pinned[1]:.3f} s, 2 cores {pinned[2]:.3f} s "
                  f"({pinned[2] / pinned[1]:.2f} x 1 core); on {len(cores)} cores {cli_seconds / pinned[1]:.2f} x 1 core")
        print(f"key {common}: zanod-cli kwic {common_seconds:.3f} s ({common_hits} hits), rg -c {common_rg_seconds:.3f} s; "
              f"zanod-cli / rg time: {common_seconds / common_rg_seconds:.3f}")
        time_variant_keys("zanod-cli kwic", cli_argv_of, args.runs, out, check_cli, args.shared)
        time_regex_key("zanod-cli kwic", cli_argv_of, args.runs, out, lambda key: check_cli(key, closed=False))


if __name__ == "__main__":
    main()
