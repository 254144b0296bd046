#!/usr/bin/env python3
"""The command line stopped from outside in the middle of a search: stderr says that the result is
incomplete, and the program ends as the signal ends a program. The search is caught mid-way by
a reader of its output that stops reading after the first bytes, so that the program waits to
write more when the signal comes.

usage: interruption_test.py --cli PATH"""
import argparse
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import unittest

ARGS = None
LINE = b"zanod-cli: interrupted: the search stopped, the result is incomplete\n"


class InterruptionTest(unittest.TestCase):
    def test_each_signal_says_the_result_is_incomplete_and_ends_the_program_by_it(self):
        with tempfile.TemporaryDirectory(prefix="zanod-interruption-") as folder:
            folder = pathlib.Path(folder)
            (folder / "empty.ini").write_bytes(b"")
            (folder / "v.txt").write_bytes(b"")
            # Far more result than a pipe and the program's buffer hold.
            (folder / "many.txt").write_bytes(b"bz|" * 300_000)
            for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
                with self.subTest(signal=number.name):
                    reading, writing = os.pipe()
                    program = subprocess.Popen(
                        [ARGS.cli, "kwic", "--profile", "empty.ini", "--variants", "v.txt", "--delimiter", "|",
                         "--key", "b", "many.txt"], cwd=folder, stdout=writing, stderr=subprocess.PIPE)
                    os.close(writing)
                    try:
                        self.assertTrue(os.read(reading, 16))
                        program.send_signal(number)
                        errors = program.stderr.read()
                        self.assertEqual(program.wait(), -number)
                    finally:
                        os.close(reading)
                    self.assertEqual(errors, LINE)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
