#!/usr/bin/env python3
"""zanod-cli.exe under Wine on a file whose path is longer than MAX_PATH (260): the sample in a
folder nested past it is searched by KWIC (the file named) and by GREP (the folder given with
--dir), and prints what the same searches of the sample where it is print, its path aside.

    long_path_test.py --cli build-windows/zanod-cli.exe --prefix WINEPREFIX --data data --work DIR"""

import argparse
import pathlib
import shutil
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from window_smoke_test import WINE_RUN, windows_path  # noqa: E402

MAX_PATH = 260


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    data = pathlib.Path(args.data).resolve()
    work = pathlib.Path(args.work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    deep = work
    while len(windows_path(deep)) <= MAX_PATH + 20:
        deep = deep / ("長いフォルダ名" + "d" * 40)
    deep.mkdir(parents=True)
    shutil.copy(data / "sample.db", deep / "sample.db")
    assert len(windows_path(deep / "sample.db")) > MAX_PATH

    def cli(*arguments):
        done = subprocess.run([str(WINE_RUN), args.prefix, args.cli, "--encoding", "utf-8", "--profile",
                               windows_path(data / "zanod.ini"), *arguments], capture_output=True, check=False)
        assert done.returncode == 0 and not done.stderr, (arguments, done.returncode, done.stderr.decode(errors="replace"))
        return done.stdout.decode("utf-8")

    key = ["--key", "学"]
    assert cli("kwic", *key, windows_path(deep / "sample.db")) == cli("kwic", *key, windows_path(data / "sample.db"))
    deep_grep = cli("grep", *key, "--dir", windows_path(deep), "sample.db")
    near_grep = cli("grep", *key, "--dir", windows_path(data), "sample.db")
    assert deep_grep.count("[Line#") == near_grep.count("[Line#") > 0, deep_grep
    assert deep_grep.replace(windows_path(deep), "DIR") == near_grep.replace(windows_path(data), "DIR"), deep_grep
    shutil.rmtree(work)
    print("long path test: passed")


if __name__ == "__main__":
    main()
