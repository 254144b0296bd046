#!/usr/bin/env python3
"""Every output of zanod-cli kwic for a key found in nearly every record, each beside the plain
result text written to a file, in one run: time (best of the runs after a warm-up), CPU time
and peak RSS, with the ratios to the plain text run; then a GREP export of a record that never
ends.

The text (at least 1 GiB by default) is the KWIC benchmark's, built in bench/out/ by repeating
the works and the databases of the shared corpus (bench_common.build_text). The sort's
temporary files go to $TMPDIR (else /tmp) and are gone when it ends.

usage: output_bench.py [--cli PATH] [--shared DIR] [--out DIR] [--size-mb N] [--runs N]"""
import argparse
import os
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from bench_common import KWIC_MARKS, add_common_arguments, build_text, corpus_sources, fail, time_best  # noqa: E402

# The outputs, each by the options that ask for it.
OUTPUTS = [
    ("text", []),
    ("--count", ["--count"]),
    ("--stats", ["--stats"]),
    ("--format tsv", ["--format", "tsv"]),
    ("--format csv", ["--format", "csv"]),
    ("--format jsonl", ["--format", "jsonl"]),
    ("--plot", ["--plot", "PLOT"]),
    ("--sort right", ["--sort", "right"]),
    ("--sort left --format csv", ["--sort", "left", "--format", "csv"]),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    add_common_arguments(parser)
    parser.set_defaults(key="の", runs=3)
    parser.add_argument("--size-mb", type=int, default=1024, help="least size of the text in MiB (default 1024)")
    args = parser.parse_args()
    cli = args.cli.resolve()
    if not cli.is_file():
        fail(f"{cli} is not built (cmake --build build)")
    text = build_text(corpus_sources(args.shared), args.out.resolve(), args.size_mb << 20)
    size = text.stat().st_size
    out = text.parent

    with tempfile.TemporaryDirectory(prefix="zanod-bench-") as temp:
        profile = Path(temp) / "zanod.ini"
        profile.write_bytes(b"")
        plot = Path(temp) / "plot.svg"

        def argv_of(options):
            options = [os.fsencode(plot) if option == "PLOT" else option.encode() for option in options]
            return [os.fsencode(cli), b"kwic", b"--encoding", b"cp932", b"--profile", os.fsencode(profile),
                    b"--key", args.key.encode("cp932"), *KWIC_MARKS, *options, os.fsencode(text)]

        def check(stdout, stderr, code):
            if code not in (0, 1) or b"out of memory" in stderr or b"zanod-cli:" in stderr:
                fail(f"the run failed ({code}): {stderr.decode(errors='replace')}")
            return len(stdout)

        print(f"text: {text} ({size / 1e6:.1f} MB), key {args.key}, best of {args.runs} after one warm-up")
        results = []
        for name, options in OUTPUTS:
            seconds, cpu, written, rss = time_best("output", argv_of(options), args.runs, out, check)
            extra = f", SVG {plot.stat().st_size / 1e3:.1f} kB" if plot.exists() and name == "--plot" else ""
            results.append((name, seconds, cpu, rss))
            print(f"{name:26} {seconds:7.3f} s (CPU {cpu:6.3f} s)  peak RSS {rss / 1024:7.1f} MiB  "
                  f"{written / 1e6:8.1f} MB written{extra}", flush=True)
        _, plain, _, plain_rss = results[0]
        print("beside the plain text run:")
        for name, seconds, _, rss in results[1:]:
            print(f"{name:26} {seconds / plain:5.2f} × its time, {rss / plain_rss:5.2f} × its peak RSS")

        # GREP export of a record that never ends: 1 MB of the text, the delimiter never in it.
        folder = Path(temp) / "grep"
        folder.mkdir()
        with open(text, "rb") as source:
            (folder / "one.txt").write_bytes(source.read(1 << 20).replace(b"\n", b" "))
        argv = [os.fsencode(cli), b"grep", b"--encoding", b"cp932", b"--profile", os.fsencode(profile),
                b"--key", args.key.encode("cp932"), b"--dir", os.fsencode(folder), b"--format", b"tsv", b"one.txt"]
        seconds, _, written, rss = time_best("grep-export", argv, args.runs, out, check)
        print(f"grep --format tsv of 1 MB in one record: {seconds:.3f} s, {written / 1e6:.2f} MB written, "
              f"peak RSS {rss / 1024:.1f} MiB")

        # GREP of 100 MB of the text, the key and a rare one (夕方) with blanks ignored, beside rg.
        with open(text, "rb") as source:
            (folder / "one.txt").write_bytes(source.read(100 << 20))
        rg = shutil.which("rg")

        def grep_argv(key, encoding, *options):
            return [os.fsencode(cli), b"grep", b"--encoding", encoding.encode(), b"--profile", os.fsencode(profile),
                    b"--key", key.encode(encoding), b"--dir", os.fsencode(folder), *options, b"one.txt"]

        rg_seconds = float("nan")
        if rg:
            rg_argv = [os.fsencode(rg), b"-E", b"shift_jis", b"-n", args.key.encode(), os.fsencode(folder / "one.txt")]
            rg_seconds = time_best("rg", rg_argv, args.runs, out, lambda stdout, stderr, code: len(stdout))[0]
        for encoding in ("utf-8", "cp932"):
            seconds = time_best("grep", grep_argv(args.key, encoding), args.runs, out, check)[0]
            print(f"grep {args.key} of 100 MB, {encoding} output: {seconds:.3f} s, {seconds / rg_seconds:.2f} × "
                  f"rg -E shift_jis -n ({rg_seconds:.3f} s)")
        for options in ([], [b"--ignore-blanks"]):
            seconds = time_best("grep", grep_argv("夕方", "cp932", *options), args.runs, out, check)[0]
            print(f"grep 夕方 of 100 MB {' '.join(o.decode() for o in options) or '(plain)'}: {seconds:.3f} s")
        for name in ("output", "grep-export", "rg", "grep"):
            for suffix in (".stdout", ".stderr", ".rss"):
                (out / (name + suffix)).unlink(missing_ok=True)


if __name__ == "__main__":
    main()
