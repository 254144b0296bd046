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


# The options of the corpus's records for a KWIC search: records begin at 【, which opens their
# location mark up to 】, and readings in 《》 are left out.
KWIC_MARKS = [b"--delimiter", "【".encode("cp932"), b"--pos-start", "【".encode("cp932"),
              b"--pos-end", "】".encode("cp932"), b"--except-start", "《".encode("cp932"),
              b"--except-end", "》".encode("cp932")]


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


def cli_and_text(args):
    """The zanod-cli of args, which must be built, and the benchmark text of args.size_mb MiB."""
    cli = args.cli.resolve()
    if not os.access(cli, os.X_OK):
        fail(f"{cli} is not built (cmake --build build)")
    return cli, build_text(corpus_sources(args.shared), args.out.resolve(), args.size_mb << 20)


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



# The key of the variant-key runs: ten characters, twice in one copy of the corpus texts (in
# 夢十夜, in the work and in its database). Variant tables give its first six or all ten
# characters a variant each: 64 or 1,024 forms, to be timed against the key alone.
FORMS_KEY = "証拠を持って来いと云"
FORM_UNITS = [6, 10]


def build_variant_table(shared, out, key, units):
    """A variant file in out/ that gives the first `units` characters of key one variant each,
    so the key has 2**units forms: the corpus's variant table, where each of those characters
    has its own variant of the table or else an old form of the table that no character of the
    key is; the table's lines for the key's other characters are left out."""
    lines = (shared / "corpus" / "itaiji.txt").read_bytes().decode("cp932").splitlines()
    pairs = [line.split("/", 1) for line in lines if "/" in line]
    table = dict(pairs)
    spare = iter(variant for _, variant in pairs if variant not in key)
    chosen = key[:units]
    own = [f"{c}/{table[c] if c in table else next(spare)}" for c in chosen]
    rest = [line for line in lines if line.split("/", 1)[0] not in key]
    path = out / f"variants-{2 ** units}.txt"
    out.mkdir(parents=True, exist_ok=True)
    path.write_bytes("\r\n".join(own + rest + [""]).encode("cp932"))
    return path


def time_variant_keys(name, argv_of, runs, out, check, shared):
    """Times FORMS_KEY alone (no variant file) and with the tables of FORM_UNITS; argv_of(key,
    variants) gives the command (variants None: none given). Prints each time and its ratio to
    the key alone; the hit counts must agree, as no variant form is in the text."""
    key = FORMS_KEY.encode("cp932")
    alone, alone_cpu, alone_count, _ = time_best(name + "-alone", argv_of(key, None), runs, out, check(key))
    print(f"{name}, key {FORMS_KEY} alone:  {alone:8.3f} s  (CPU {alone_cpu:.3f} s)  {alone_count} hits")
    for units in FORM_UNITS:
        variants = build_variant_table(shared, out, FORMS_KEY, units)
        seconds, cpu, count, _ = time_best(f"{name}-forms{units}", argv_of(key, variants), runs, out, check(key))
        if count != alone_count:
            fail(f"{name} with {2 ** units} forms counts {count} hits, alone {alone_count}")
        print(f"{name}, {2 ** units:5,} forms: {seconds:8.3f} s  (CPU {cpu:.3f} s)  "
              f"{seconds / alone:.2f} x the key alone")


# The regular-expression key's runs: a pattern with a literal part (a verb's endings), timed
# against that literal alone as a key of its own.
REGEX_LITERAL = "思"
REGEX_PATTERN = "思[はひふへほっ]"


def time_regex_key(name, argv_of, runs, out, check):
    """Times REGEX_LITERAL as the key and REGEX_PATTERN with --regex; argv_of(key, variants)
    gives the command, check(key text the hits begin with) its check. Prints both times and the
    pattern's ratio to the literal; the pattern's hits are some of the literal's."""
    literal = REGEX_LITERAL.encode("cp932")
    alone, alone_cpu, alone_count, _ = time_best(name + "-literal", argv_of(literal, None), runs, out, check(literal))
    print(f"{name}, key {REGEX_LITERAL}:            {alone:8.3f} s  (CPU {alone_cpu:.3f} s)  {alone_count} hits")
    pattern_argv = argv_of(REGEX_PATTERN.encode("cp932"), None) + [b"--regex"]
    seconds, cpu, count, _ = time_best(name + "-regex", pattern_argv, runs, out, check(literal))
    if not 0 < count <= alone_count:
        fail(f"{name} --regex {REGEX_PATTERN} counts {count} hits, the key {REGEX_LITERAL} {alone_count}")
    print(f"{name}, --regex {REGEX_PATTERN}: {seconds:8.3f} s  (CPU {cpu:.3f} s)  {count} hits, "
          f"{seconds / alone:.2f} x the key {REGEX_LITERAL}")
