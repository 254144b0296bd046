#!/usr/bin/env python3
"""Times a KWIC search shown in the window's result view against the same search of zanod-cli.

The text is the KWIC benchmark's (at least 100 MB, built in bench/out/ from the shared corpus);
the key, 黒い by default, gives about 12,300 lines, 1.5 MB of UTF-8. zanod-cli writes its UTF-8
result to a file, best of five after a warm-up; bench/result_view_bench runs the same search in
one process into the real view, until the window has settled (last write, paint, and the
control's idle work done), and the same search into nothing, best of five each. Needs an X
display: cmake --build build --target bench-view runs it under xvfb-run.

Usage: python3 bench/view_bench.py --viewer build/bench/result_view_bench [--cli build/zanod-cli] [...]
"""

import argparse
import os
import subprocess
import tempfile
from pathlib import Path

from bench_common import PROJECT, VARIANT_FILE_MISSING, add_common_arguments, build_text, corpus_sources, fail, time_best

MARKERS = ["【", "【", "】", "《", "》"]  # delimiter, location start and end, excluded start and end


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    add_common_arguments(parser)
    parser.set_defaults(key="黒い")
    parser.add_argument("--viewer", type=Path, default=PROJECT / "build" / "bench" / "result_view_bench",
                        help="the view benchmark program (default build/bench/result_view_bench)")
    parser.add_argument("--size-mb", type=int, default=100, help="least size of the text in MiB (default 100)")
    return parser.parse_args()


def check_cli(stdout, stderr, code):
    messages = [line for line in stderr.decode("utf-8", "replace").splitlines() if line]
    unexpected = [line for line in messages if not line.endswith(VARIANT_FILE_MISSING)]
    if code not in (0, 1) or unexpected:
        fail(f"zanod-cli exited with {code}: " + " / ".join(messages))
    return stdout.count(b"\r\n"), len(stdout)


def main():
    args = parse_args()
    for program in (args.cli, args.viewer):
        if not os.access(program, os.X_OK):
            fail(f"{program} is not built")
    text = build_text(corpus_sources(args.shared), args.out.resolve(), args.size_mb << 20)
    with tempfile.TemporaryDirectory(prefix="zanod-bench-") as temp:
        profile = Path(temp) / "zanod.ini"
        profile.write_bytes(b"")
        options = ["--delimiter", "--pos-start", "--pos-end", "--except-start", "--except-end"]
        cli_argv = [str(args.cli.resolve()), "kwic", "--encoding", "utf-8", "--profile", str(profile),
                    "--key", args.key]
        for option, marker in zip(options, MARKERS):
            cli_argv += [option, marker]
        cli_argv.append(str(text))
        print(f"text: {text} ({text.stat().st_size / 1e6:.1f} MB), key {args.key}, "
              f"best of {args.runs} after one warm-up")
        cli_seconds, cli_cpu, (lines, size), _ = time_best("zanod-cli", cli_argv, args.runs, text.parent, check_cli)
        shown = subprocess.run([str(args.viewer.resolve()), "--runs", str(args.runs), str(text), args.key] + MARKERS,
                               capture_output=True, text=True, env=dict(os.environ, LANG="ja_JP.UTF-8"))
    if shown.returncode != 0:
        fail(f"{args.viewer} exited with {shown.returncode}: {shown.stderr.strip()}")
    report = shown.stdout.splitlines()
    fields = report[-1].split()
    view_seconds, engine_seconds = float(fields[1]), float(fields[4])
    print(f"zanod-cli kwic:  {cli_seconds:.3f} s (CPU {cli_cpu:.3f} s), {lines} lines, {size / 1e6:.2f} MB of UTF-8")
    print("\n".join(report[:-1]))
    print(f"the search shown in the view: {view_seconds / cli_seconds:.2f} x zanod-cli, "
          f"{view_seconds / engine_seconds:.2f} x the same search into nothing")


if __name__ == "__main__":
    main()
