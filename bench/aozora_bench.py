#!/usr/bin/env python3
"""Times the searches of zanod-cli with Aozora Bunko's notation read (--aozora) against the same
searches without it, on the KWIC benchmark's text (the shared corpus repeated: its works are
Aozora texts with their notation, ruby on nearly every word of one of them); then the KWIC
search of 1,000 files of about 100 KB cut from that text at line ends (kwic --all-files)
against the KWIC search of one file of the same bytes.

Each search is run once to warm the page cache and then timed best of five; the two of each
pair alternate, so that both meet the machine as it is. Prints the seconds of each and their
ratio.

Usage: python3 bench/aozora_bench.py [--cli build/zanod-cli] [--shared ../shared] [...]
or, from a configured build, as a part of: cmake --build build --target bench
"""

import argparse
import os
import tempfile
from pathlib import Path

from bench_common import VARIANT_FILE_MISSING, add_common_arguments, cli_and_text, fail, time_best


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    add_common_arguments(parser)
    parser.add_argument("--size-mb", type=int, default=100, help="least size of the text in MiB (default 100)")
    return parser.parse_args()


def check(stdout, stderr, code):
    messages = [line for line in stderr.decode("cp932", "replace").splitlines() if line]
    if code not in (0, 1) or any(not line.endswith(VARIANT_FILE_MISSING) for line in messages):
        fail(f"zanod-cli exited with {code}: " + " / ".join(messages))
    return stdout.count(b"\r\n")


def build_files(text, count, size):
    """count files of about size bytes each, cut from text at line ends, in out/kwic-files/,
    and one file of their bytes, out/kwic-files.txt; made anew only when missing."""
    folder = text.parent / "kwic-files"
    whole = text.parent / "kwic-files.txt"
    if folder.is_dir() and len(list(folder.iterdir())) == count and whole.is_file():
        return folder, whole
    folder.mkdir(exist_ok=True)
    data = text.read_bytes()
    at = 0
    with open(whole, "wb") as joined:
        for number in range(count):
            end = data.index(b"\r\n", at + size) + 2
            piece = data[at:end]
            (folder / f"{number:04d}.txt").write_bytes(piece)
            joined.write(piece)
            at = end
    return folder, whole


def time_pair(name, argv_of, runs, out):
    """The best seconds of each of the two runs argv_of(False) and argv_of(True), alternating."""
    best = {False: float("inf"), True: float("inf")}
    lines = {}
    for _ in range(runs):
        for second in (False, True):
            seconds, _, lines[second], _ = time_best(name, argv_of(second), 1, out, check)
            best[second] = min(best[second], seconds)
    return best, lines


def main():
    args = parse_args()
    cli, text = cli_and_text(args)
    out = text.parent
    print(f"text: {text} ({text.stat().st_size / 1e6:.1f} MB), best of {args.runs} after one warm-up")
    with tempfile.TemporaryDirectory(prefix="zanod-bench-") as temp:
        profile = Path(temp) / "zanod.ini"
        profile.write_bytes(b"")
        def argv(command, key, notation):
            return [os.fsencode(cli), command.encode(), b"--encoding", b"cp932", b"--profile", os.fsencode(profile),
                    b"--key", key.encode("cp932"), b"--delimiter", "。".encode("cp932"),
                    b"--except-start", "（".encode("cp932"), b"--except-end", "）".encode("cp932")] + \
                ([b"--aozora"] if notation else []) + \
                ([os.fsencode(text)] if command == "kwic" else [b"--dir", os.fsencode(out), text.name.encode()])
        for command, key in (("kwic", args.key), ("kwic", "の"), ("grep", args.key), ("grep", "の")):
            best, lines = time_pair(f"aozora-{command}", lambda notation: argv(command, key, notation), args.runs, out)
            print(f"{command} {key}: without {best[False]:.3f} s ({lines[False]} lines), "
                  f"with the notation {best[True]:.3f} s ({lines[True]} lines); "
                  f"with / without: {best[True] / best[False]:.2f}")

        folder, whole = build_files(text, 1000, 100_000)
        print(f"{len(list(folder.iterdir()))} files in {folder}, {whole.stat().st_size / 1e6:.1f} MB in all, "
              f"and {whole} of their bytes")
        for key in (args.key, "の"):
            def files_argv(many):
                head = [os.fsencode(cli), b"kwic", b"--encoding", b"cp932", b"--profile", os.fsencode(profile),
                        b"--key", key.encode("cp932"), b"--delimiter", "。".encode("cp932")]
                if many:
                    return head + [b"--all-files", b"--dir", os.fsencode(folder), b"*.txt"]
                return head + [os.fsencode(whole)]
            best, lines = time_pair("kwic-files", files_argv, args.runs, out)
            print(f"kwic {key}: one file {best[False]:.3f} s ({lines[False]} lines), "
                  f"1,000 files {best[True]:.3f} s ({lines[True]} lines); "
                  f"files / one: {best[True] / best[False]:.2f}")


if __name__ == "__main__":
    main()
