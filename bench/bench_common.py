"""What the benchmarks share: the corpus texts, the built text, and timing a program."""

import hashlib
import json
import os
import sys
import time
from pathlib import Path

PROJECT = Path(__file__).resolve().parent.parent

# The corpus texts the benchmark texts are built from: the works and the text databases.
WORKS = "*_ruby_*.txt"
DATABASES = "db/*.db"

# Six times in one copy of the corpus texts (夢十夜 twice and 曉月夜 once, each in the work and
# in its database), never inside a reading or split across lines, and no character of it has
# a variant form. So every program counts the same number of hits.
DEFAULT_KEY = "夕方"

# The variant file is not given: the cli then reports that it is missing (the one message it
# may show here) and searches the key alone, as the other programs do.
VARIANT_FILE_MISSING = "異体字ファイルが見つかりません"


def add_common_arguments(parser):
    """The options every benchmark takes: the program, the shared folder, the output folder."""
    parser.add_argument("--cli", type=Path, default=PROJECT / "build" / "zanod-cli",
                        help="the zanod-cli to time (default build/zanod-cli)")
    parser.add_argument("--shared", type=Path, default=PROJECT.parent / "shared",
                        help="the shared folder holding corpus/ (default ../shared)")
    parser.add_argument("--out", type=Path, default=PROJECT / "bench" / "out",
                        help="where the texts are built (default bench/out)")
    parser.add_argument("--key", default=DEFAULT_KEY, help=f"the search key (default {DEFAULT_KEY})")
    parser.add_argument("--runs", type=int, default=5, help="timed runs of each (default 5)")


def fail(text):
    print(f"bench: {text}", file=sys.stderr)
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


