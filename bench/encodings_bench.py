#!/usr/bin/env python3
"""Times the KWIC and GREP searches of zanod-cli on the same text in CP932 and in UTF-8: the KWIC
benchmark's text (the shared corpus repeated, about 105 MB) and the same text converted to UTF-8
by Python's codecs, then that text cut into 67 files at line ends, in each encoding, for GREP on
every core. The UTF-8 files are searched with --input-encoding utf-8 and auto.

Each search is run once to warm the page cache and then timed best of five, the searches of one
row alternating so that each meets the machine as the others do; --before gives a second
zanod-cli (the program before a change) whose CP932 search alternates with them too. Prints the
seconds, the ratio to CP932 and the peak RSS of each, and checks that every encoding gives the
same number of result lines.

Usage: python3 bench/encodings_bench.py [--cli build/zanod-cli] [--before other/zanod-cli] [...]
or, from a configured build, as a part of: cmake --build build --target bench
"""

import argparse
import json
import os
import shutil
import tempfile
from pathlib import Path

from bench_common import KWIC_MARKS, VARIANT_FILE_MISSING, add_common_arguments, cli_and_text, fail, run_once

GREP_FILES = 67


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    add_common_arguments(parser)
    parser.add_argument("--size-mb", type=int, default=100, help="least size of the text in MiB (default 100)")
    parser.add_argument("--before", type=Path, help="a zanod-cli to time beside, on the CP932 text")
    return parser.parse_args()


def build_encoded(text):
    """The text in UTF-8, and both cut into GREP_FILES files at line ends, beside the text; made
    anew only when the text changed."""
    out = text.parent
    utf8 = out / "kwic-bench.utf-8.txt"
    folders = {"cp932": out / "encodings-grep" / "cp932", "utf-8": out / "encodings-grep" / "utf-8"}
    manifest = {"text": [text.name, text.stat().st_size, text.stat().st_mtime_ns], "files": GREP_FILES}
    manifest_path = out / "encodings-grep.json"
    if utf8.is_file() and manifest_path.is_file() and json.loads(manifest_path.read_text(encoding="utf-8")) == manifest:
        return utf8, folders
    print(f"building {utf8} and {out / 'encodings-grep'} ...", flush=True)
    data = text.read_bytes()
    utf8.write_bytes(data.decode("cp932").encode("utf-8"))
    shutil.rmtree(out / "encodings-grep", ignore_errors=True)
    for folder in folders.values():
        folder.mkdir(parents=True)
    at = 0
    for number in range(GREP_FILES):
        end = len(data) if number == GREP_FILES - 1 else data.index(b"\n", at + len(data) // GREP_FILES) + 1
        piece = data[at:end]
        (folders["cp932"] / f"part{number:03d}.txt").write_bytes(piece)
        (folders["utf-8"] / f"part{number:03d}.txt").write_bytes(piece.decode("cp932").encode("utf-8"))
        at = end
    manifest_path.write_text(json.dumps(manifest, indent=1), encoding="utf-8")
    return utf8, folders


def hit_lines(stdout):
    """The result lines but GREP's file headers, which name the encoding of a file not CP932."""
    return sum(1 for line in stdout.split(b"\r\n") if line and not line.startswith(b"[File# "))


def main():
    args = parse_args()
    cli, text = cli_and_text(args)
    out = text.parent
    utf8, folders = build_encoded(text)
    print(f"KWIC: {text} ({text.stat().st_size / 1e6:.1f} MB) and {utf8} ({utf8.stat().st_size / 1e6:.1f} MB); "
          f"GREP: {GREP_FILES} files of each in {folders['cp932'].parent}; best of {args.runs} after one warm-up, "
          f"alternating")
    with tempfile.TemporaryDirectory(prefix="zanod-bench-") as temp:
        profile = Path(temp) / "zanod.ini"
        profile.write_bytes(b"")

        def argv(program, command, key, encoding):
            head = [os.fsencode(program), command.encode(), b"--encoding", b"cp932", b"--profile",
                    os.fsencode(profile), b"--input-encoding", encoding.encode(), b"--key", key.encode("cp932")]
            file_encoding = "cp932" if encoding == "cp932" else "utf-8"
            if command == "kwic":
                return head + KWIC_MARKS + [os.fsencode(text if file_encoding == "cp932" else utf8)]
            return head + [b"--dir", os.fsencode(folders[file_encoding]), b"*.txt"]

        for command, key in (("kwic", args.key), ("kwic", "の"), ("grep", args.key), ("grep", "の")):
            searches = [("CP932", cli, "cp932"), ("UTF-8 as utf-8", cli, "utf-8"), ("UTF-8 as auto", cli, "auto")]
            if args.before:
                searches.insert(0, ("before, CP932", args.before.resolve(), "cp932"))
            best = {name: float("inf") for name, _, _ in searches}
            peak = {name: 0 for name, _, _ in searches}
            lines = {}
            for run in range(args.runs + 1):
                for name, program, encoding in searches:
                    stdout_path = out / "encodings.stdout"
                    stderr_path = out / "encodings.stderr"
                    seconds, _, code, rss = run_once(argv(program, command, key, encoding), stdout_path, stderr_path)
                    messages = [line for line in stderr_path.read_bytes().decode("cp932", "replace").splitlines()
                                if line and not line.endswith(VARIANT_FILE_MISSING)]
                    if code not in (0, 1) or messages:
                        fail(f"{name}: zanod-cli exited with {code}: " + " / ".join(messages))
                    lines[name] = hit_lines(stdout_path.read_bytes())
                    peak[name] = max(peak[name], rss)
                    if run > 0:
                        best[name] = min(best[name], seconds)
            if len(set(lines.values())) != 1:
                fail(f"{command} {key}: the result lines differ: {lines}")
            cp932 = best["CP932"]
            print(f"{command} {key} ({lines['CP932']:,} lines): " + "; ".join(
                f"{name} {best[name]:.3f} s ({best[name] / cp932:.2f} ×, {peak[name] / 1024:.1f} MiB)"
                for name, _, _ in searches))


if __name__ == "__main__":
    main()
