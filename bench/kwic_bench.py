#!/usr/bin/env python3
"""Times the KWIC search of zanod-cli on a large CP932 text and ripgrep on the same text.

The text (at least 100 MB by default) is built in bench/out/ by repeating the works and the
text databases of the shared corpus; it is kept there and rebuilt only when the corpus or the
size changes. Both programs search the same key, a two-kanji word with few hits; each is run
once to warm the page cache and then timed best of five. Prints MB/s (1 MB = 10^6 bytes) for
both, the ratio of the two speeds and the peak resident set size of zanod-cli.

Usage: python3 bench/kwic_bench.py [--cli build/zanod-cli] [--shared ../shared] [...]
or, from a configured build: cmake --build build --target bench
"""

import argparse
import hashlib
import json
import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

PROJECT = Path(__file__).resolve().parent.parent

# Six times in one copy of the corpus texts below (夢十夜 twice and 曉月夜 once, each in the work
# and in its database), never inside a reading or split across lines, and no character of it
# has a variant form. So both programs count the same number of hits.
DEFAULT_KEY = "夕方"

# The corpus texts that go into the file, in this order: the works and the text databases.
WORKS = "*_ruby_*.txt"
DATABASES = "db/*.db"

# The variant file is not given: the cli then reports that it is missing (the one message it
# may show here) and searches the key alone, as ripgrep does.
VARIANT_FILE_MISSING = "異体字ファイルが見つかりません"


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--cli", type=Path, default=PROJECT / "build" / "zanod-cli",
                        help="the zanod-cli to time (default build/zanod-cli)")
    parser.add_argument("--shared", type=Path, default=PROJECT.parent / "shared",
                        help="the shared folder holding corpus/ (default ../shared)")
    parser.add_argument("--out", type=Path, default=PROJECT / "bench" / "out",
                        help="where the text is built (default bench/out)")
    parser.add_argument("--size-mb", type=int, default=100,
                        help="least size of the text in MiB (default 100)")
    parser.add_argument("--key", default=DEFAULT_KEY, help=f"the search key (default {DEFAULT_KEY})")
    parser.add_argument("--runs", type=int, default=5, help="timed runs of each (default 5)")
    parser.add_argument("--rg", default="rg", help="the ripgrep program (default rg)")
    return parser.parse_args()


def fail(text):
    print(f"kwic_bench: {text}", file=sys.stderr)
    sys.exit(1)


def corpus_sources(shared):
    corpus = shared / "corpus"
    sources = sorted(corpus.glob(WORKS)) + sorted(corpus.glob(DATABASES))
    if not sources:
        fail(f"no corpus texts in {corpus} (give the shared folder with --shared)")
    return sources


def build_text(sources, out, least_bytes):
    """The repeated corpus in out/, made anew only when its manifest no longer fits."""
    chunk = b"".join(source.read_bytes() for source in sources)
    repeats = -(-least_bytes // len(chunk))
    manifest = {
        "sources": [[source.name, hashlib.sha256(source.read_bytes()).hexdigest()] for source in sources],
        "repeats": repeats,
        "bytes": repeats * len(chunk),
    }
    text = out / "kwic-bench.txt"
    manifest_path = out / "kwic-bench.json"
    if (text.is_file() and text.stat().st_size == manifest["bytes"] and manifest_path.is_file()
            and json.loads(manifest_path.read_text(encoding="utf-8")) == manifest):
        return text
    out.mkdir(parents=True, exist_ok=True)
    print(f"building {text} ({repeats} copies of {len(chunk):,} bytes) ...", flush=True)
    partial = text.with_suffix(".part")
    with open(partial, "wb") as file:
        for _ in range(repeats):
            file.write(chunk)
    partial.replace(text)
    manifest_path.write_text(json.dumps(manifest, indent=1), encoding="utf-8")
    return text


GNU_TIME = "/usr/bin/time"


def run_once(argv, stdout_path, stderr_path):
    """Runs argv with stdout and stderr to files; (seconds, CPU seconds, exit code, peak RSS
    in KiB). CPU seconds are user and system time, steadier than the clock on a busy machine.

    A child spawned from this process starts with its peak RSS already at this process's
    size, so the peak is taken by GNU time, which starts the program from a small process of
    its own. Without GNU time the peak is 0 (unknown). The time includes GNU time's own start,
    a millisecond or so."""
    actions = [
        (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, str(stdout_path), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
        (os.POSIX_SPAWN_OPEN, 2, str(stderr_path), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
    ]
    rss_path = stdout_path.with_suffix(".rss")
    measured = os.access(GNU_TIME, os.X_OK)
    spawned = [GNU_TIME, "-q", "-f", "%M", "-o", str(rss_path)] + argv if measured else argv
    start = time.perf_counter()
    pid = os.posix_spawn(spawned[0], spawned, os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    seconds = time.perf_counter() - start
    rss = int(rss_path.read_text().split()[-1]) if measured else 0
    return seconds, usage.ru_utime + usage.ru_stime, os.waitstatus_to_exitcode(status), rss


def time_best(name, argv, runs, out, check):
    """One warm-up run, then the best of runs; check(stdout, stderr, exit code) of every run
    gives the count it reports. Returns (best seconds, best CPU seconds, count, peak RSS in KiB
    over all runs)."""
    stdout_path = out / f"{name}.stdout"
    stderr_path = out / f"{name}.stderr"
    best = best_cpu = float("inf")
    peak = 0
    count = None
    for run in range(runs + 1):
        seconds, cpu, code, rss = run_once(argv, stdout_path, stderr_path)
        count = check(stdout_path.read_bytes(), stderr_path.read_bytes(), code)
        peak = max(peak, rss)
        if run > 0:
            best = min(best, seconds)
            best_cpu = min(best_cpu, cpu)
    return best, best_cpu, count, peak


def check_cli(key_cp932):
    hit = b"\x81m" + key_cp932 + b"\x81n"  # the key as the result marks it: ［key］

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
        cli_argv = [
            os.fsencode(cli), b"kwic", b"--encoding", b"cp932", b"--profile", os.fsencode(profile),
            b"--key", key_cp932,
            b"--delimiter", "【".encode("cp932"),
            b"--pos-start", "【".encode("cp932"),
            b"--pos-end", "】".encode("cp932"),
            b"--except-start", "《".encode("cp932"),
            b"--except-end", "》".encode("cp932"),
            os.fsencode(text),
        ]
        rg_argv = [os.fsencode(rg), b"-E", b"shift_jis", b"-c", args.key.encode("utf-8"), os.fsencode(text)]

        print(f"text: {text} ({size / 1e6:.1f} MB), key {args.key}, best of {args.runs} after one warm-up")
        cli_seconds, cli_cpu, cli_hits, cli_rss = time_best("zanod-cli", cli_argv, args.runs, out,
                                                            check_cli(key_cp932))
        rg_seconds, rg_cpu, rg_lines, _ = time_best("rg", rg_argv, args.runs, out, check_rg)

    cli_speed = size / 1e6 / cli_seconds
    rg_speed = size / 1e6 / rg_seconds
    print(f"zanod-cli kwic: {cli_seconds:8.3f} s {cli_speed:9.1f} MB/s  (CPU {cli_cpu:.3f} s)  "
          f"{cli_hits} hits, peak RSS {cli_rss / 1024:.1f} MiB")
    print(f"rg -c:          {rg_seconds:8.3f} s {rg_speed:9.1f} MB/s  (CPU {rg_cpu:.3f} s)  "
          f"{rg_lines} matching lines")
    print(f"ratio (zanod-cli / rg speed): {cli_speed / rg_speed:.3f} by the clock, "
          f"{rg_cpu / cli_cpu:.3f} by CPU time")


if __name__ == "__main__":
    main()
