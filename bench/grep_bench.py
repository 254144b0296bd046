#!/usr/bin/env python3
"""Times the GREP search of zanod-cli over two directories of CP932 files against ripgrep and
GNU grep, and the gaiji scan of one large text.

The directories are built in bench/out/ from the works and the text databases of the shared
corpus, and kept until the corpus or the size changes: grep/ (at least 200 MiB by default) of
files of 1 to 5 MiB, each made of whole copies of the corpus, and grep-small/ of 10,000 files
of about 11 KB, pieces of the corpus cut at line ends. Every program is run once to warm the
page cache and then timed best of five:

  zanod-cli grep              the key, every *.txt of the directory, on every core, with the
                              corpus's variant table (no character of the key has a variant)
  rg -E shift_jis -n -j1      one thread
  rg -E shift_jis -n          all threads
  LC_ALL=C grep -rn -F        the key's CP932 bytes, with no notion of characters

Prints MB/s (1 MB = 10^6 bytes) and the ratios of the times. Then zanod-cli searches a
ten-character key alone and with variant tables that give it 64 and 1,024 forms, and the gaiji
scan of the KWIC benchmark's text (100 MiB) is timed the same way.

Usage: python3 bench/grep_bench.py [--cli build/zanod-cli] [--shared ../shared] [...]
or, from a configured build: cmake --build build --target bench
"""

import argparse
import hashlib
import json
import os
import shutil
import tempfile
from pathlib import Path

from bench_common import (PROJECT, VARIANT_FILE_MISSING, add_common_arguments, build_text, corpus_sources,
                          fail, time_best, time_regex_key, time_variant_keys)

FILE_SIZES_MIB = [1, 2, 3, 4, 5]
SMALL_FILES = 10_000
SMALL_FILE_BYTES = 11_000


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    add_common_arguments(parser)
    parser.add_argument("--size-mb", type=int, default=200,
                        help="least size of the directory in MiB (default 200)")
    parser.add_argument("--small-files", type=int, default=SMALL_FILES,
                        help=f"files of about {SMALL_FILE_BYTES:,} bytes in the second directory "
                             f"(default {SMALL_FILES:,})")
    parser.add_argument("--gaiji-size-mb", type=int, default=100,
                        help="least size of the gaiji scan's text in MiB (default 100)")
    return parser.parse_args()


def build_directory(sources, out, least_bytes):
    """Files of 1 to 5 MiB in out/grep/, made anew only when the manifest no longer fits."""
    chunk = b"".join(source.read_bytes() for source in sources)
    copies = []
    total = 0
    while total < least_bytes:
        size = FILE_SIZES_MIB[len(copies) % len(FILE_SIZES_MIB)] << 20
        copies.append(max(1, round(size / len(chunk))))
        total += copies[-1] * len(chunk)
    manifest = {
        "sources": [[source.name, hashlib.sha256(source.read_bytes()).hexdigest()] for source in sources],
        "copies": copies,
    }
    directory = out / "grep"
    manifest_path = out / "grep.json"
    if manifest_path.is_file() and json.loads(manifest_path.read_text(encoding="utf-8")) == manifest:
        return directory, total, len(copies)
    print(f"building {directory} ({len(copies)} files, {total:,} bytes) ...", flush=True)
    shutil.rmtree(directory, ignore_errors=True)
    directory.mkdir(parents=True)
    for number, count in enumerate(copies):
        (directory / f"part{number:03d}.txt").write_bytes(chunk * count)
    manifest_path.write_text(json.dumps(manifest, indent=1), encoding="utf-8")
    return directory, total, len(copies)


def build_small_directory(sources, out, files):
    """files pieces of the corpus in out/grep-small/, each ending at the first line end after
    SMALL_FILE_BYTES bytes, made anew only when the manifest no longer fits."""
    chunk = b"".join(source.read_bytes() for source in sources)
    manifest = {
        "sources": [[source.name, hashlib.sha256(source.read_bytes()).hexdigest()] for source in sources],
        "files": files,
        "bytes": SMALL_FILE_BYTES,
    }
    directory = out / "grep-small"
    manifest_path = out / "grep-small.json"
    fresh = manifest_path.is_file() and json.loads(manifest_path.read_text(encoding="utf-8")) == manifest
    if not fresh:
        print(f"building {directory} ({files:,} files) ...", flush=True)
        shutil.rmtree(directory, ignore_errors=True)
        directory.mkdir(parents=True)
    total = 0
    start = 0
    for number in range(files):
        if start + SMALL_FILE_BYTES >= len(chunk):
            start = 0
        end = chunk.find(b"\n", start + SMALL_FILE_BYTES) + 1 or len(chunk)
        if not fresh:
            (directory / f"small{number:05d}.txt").write_bytes(chunk[start:end])
        total += end - start
        start = end
    if not fresh:
        manifest_path.write_text(json.dumps(manifest, indent=1), encoding="utf-8")
    return directory, total, files


def check_cli(stdout, stderr, code):
    messages = [line for line in stderr.decode("cp932", "replace").splitlines() if line]
    unexpected = [line for line in messages if not line.endswith(VARIANT_FILE_MISSING)]
    if code not in (0, 1) or unexpected:
        fail(f"zanod-cli exited with {code}: " + " / ".join(messages))
    return sum(1 for line in stdout.split(b"\r\n") if line.startswith(b"[Line#"))


def check_lines(name):
    def check(stdout, stderr, code):
        if code not in (0, 1):
            fail(f"{name} exited with {code}: {stderr.decode('utf-8', 'replace').strip()}")
        return stdout.count(b"\n")
    return check


def check_gaiji(stdout, stderr, code):
    if code != 0:
        fail(f"zanod-cli gaiji exited with {code}: {stderr.decode('cp932', 'replace').strip()}")
    return stdout.count(b"\r\n")


def report(name, seconds, cpu, count, size, what):
    print(f"{name:28} {seconds:8.3f} s {size / 1e6 / seconds:9.1f} MB/s  (CPU {cpu:.3f} s)  {count} {what}")


def main():
    args = parse_args()
    cli = args.cli.resolve()
    if not os.access(cli, os.X_OK):
        fail(f"{cli} is not built (cmake --build build)")
    rg = shutil.which("rg") or fail("rg not found (scripts/install-deps.sh installs ripgrep)")
    grep = shutil.which("grep") or fail("grep not found")
    key_cp932 = args.key.encode("cp932")
    sources = corpus_sources(args.shared)
    out = args.out.resolve()

    with tempfile.TemporaryDirectory(prefix="zanod-bench-") as temp:
        profile = Path(temp) / "zanod.ini"
        profile.write_bytes(b"")
        cli_head = [os.fsencode(cli)]
        cli_options = [b"--encoding", b"cp932", b"--profile", os.fsencode(profile)]
        variants = os.fsencode(args.shared / "corpus" / "itaiji.txt")

        def runs(directory):
            return [
                ("zanod-cli grep", cli_head + [b"grep"] + cli_options +
                 [b"--variants", variants, b"--key", key_cp932, b"--dir", os.fsencode(directory), b"*.txt"],
                 check_cli, "hit lines"),
                ("rg -E shift_jis -n -j1", [os.fsencode(rg), b"-E", b"shift_jis", b"-n", b"-j1",
                                            args.key.encode("utf-8"), os.fsencode(directory)],
                 check_lines("rg"), "matching lines"),
                ("rg -E shift_jis -n", [os.fsencode(rg), b"-E", b"shift_jis", b"-n",
                                        args.key.encode("utf-8"), os.fsencode(directory)],
                 check_lines("rg"), "matching lines"),
                ("LC_ALL=C grep -rn -F", [os.fsencode(grep), b"-rn", b"-F", key_cp932, os.fsencode(directory)],
                 check_lines("grep"), "matching lines"),
            ]

        os.environ["LC_ALL"] = "C"  # for grep; zanod-cli is told its encoding, rg its own
        print(f"{os.cpu_count()} cores, key {args.key}, best of {args.runs} after one warm-up")
        large = build_directory(sources, out, args.size_mb << 20)
        for label, (directory, size, files) in [
                ("large", large), ("small", build_small_directory(sources, out, args.small_files))]:
            print(f"directory: {directory} ({files:,} files, {size / 1e6:.1f} MB)")
            results = {}
            for name, argv, check, what in runs(directory):
                seconds, cpu, count, rss = time_best(f"{label}-{name.split()[0]}{len(results)}", argv, args.runs,
                                                     out, check)
                results[name] = seconds
                peak = f", peak RSS {rss / 1024:.1f} MiB" if name.startswith("zanod") else ""
                report(name, seconds, cpu, count, size, what + peak)
            zanod = results["zanod-cli grep"]
            for name in list(results)[1:]:
                print(f"time of zanod-cli grep / {name}: {zanod / results[name]:.3f}")

        def grep_argv_of(key, variants):
            return (cli_head + [b"grep"] + cli_options + [b"--key", key, b"--dir", os.fsencode(large[0])] +
                    ([b"--variants", os.fsencode(variants)] if variants else []) + [b"*.txt"])

        time_variant_keys("zanod-cli grep", grep_argv_of, args.runs, out, lambda key: check_cli, args.shared)
        time_regex_key("zanod-cli grep", grep_argv_of, args.runs, out, lambda key: check_cli)

        text = build_text(sources, out, args.gaiji_size_mb << 20)
        text_size = text.stat().st_size
        gaiji_argv = cli_head + [b"gaiji"] + cli_options + [os.fsencode(text)]
        seconds, cpu, count, rss = time_best("zanod-cli-gaiji", gaiji_argv, args.runs, out, check_gaiji)
        report("zanod-cli gaiji", seconds, cpu, count, text_size, f"codes listed, peak RSS {rss / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
