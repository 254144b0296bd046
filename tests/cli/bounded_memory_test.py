#!/usr/bin/env python3
"""Every output of the command line completes in bounded memory: a search of 1.5 million hits,
far more than 150 MB could hold were the hits kept, runs under an address-space limit of 150 MB
(as `ulimit -v 150000` sets it) and writes its whole output.

usage: bounded_memory_test.py --cli PATH"""
import argparse
import pathlib
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ARGS = None
HITS = 1_500_000
LIMIT = 150 * 1000 * 1024
KEY = "国".encode("cp932")
RIGHT = "の".encode("cp932")
COLUMNS = b"file,first_line,last_line,location,left_context,matched,right_context\r\n"


def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (LIMIT, LIMIT))


def open_files(pid):
    """What the process's descriptors lead to now (those that stay open while they are read)."""
    targets = []
    try:
        for fd in pathlib.Path("/proc/%d/fd" % pid).iterdir():
            try:
                targets.append(os.readlink(fd))
            except OSError:
                pass
    except OSError:
        pass
    return targets


class BoundedMemoryTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = pathlib.Path(tempfile.mkdtemp(prefix="zanod-bounded-"))
        (cls.dir / "empty.ini").write_bytes(b"")
        (cls.dir / "k.txt").write_bytes((KEY + RIGHT + b"|") * HITS)
        (cls.dir / "g").mkdir()
        (cls.dir / "g" / "g.txt").write_bytes((KEY + RIGHT + b"\n") * HITS)
        # More files than the machine has cores: as many workers as may be started.
        (cls.dir / "many").mkdir()
        for n in range(64):
            (cls.dir / "many" / ("%02d.txt" % n)).write_bytes((KEY + RIGHT + b"\n") * 1000)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def command(self, *args):
        return [ARGS.cli, "--encoding", "cp932", "--profile", "empty.ini", "--variants", "empty.ini", "--key", KEY,
                "--delimiter", "|", *args]

    def cli(self, *args, env=None, status=0):
        run = subprocess.run(self.command(*args), cwd=self.dir, capture_output=True, preexec_fn=limit_memory, env=env)
        self.assertEqual(run.returncode, status, (args, run.stderr.decode(errors="replace")))
        if status == 0:
            self.assertEqual(run.stderr, b"")
        return run

    def temporary_folder(self):
        folder = self.dir / "tmp"
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir()
        return folder, dict(os.environ, TMPDIR=str(folder))

    def test_a_sort_of_more_hits_than_its_memory_holds_leaves_no_temporary_file(self):
        folder, env = self.temporary_folder()
        # Every line has the same key: the sorted result is the result in the file's order.
        plain = self.cli("kwic", "k.txt").stdout
        self.assertEqual(self.cli("--sort", "right", "kwic", "k.txt", env=env).stdout, plain)
        self.assertEqual(self.cli("--sort", "left", "--format", "tsv", "kwic", "k.txt", env=env).stdout,
                         self.cli("--format", "tsv", "kwic", "k.txt").stdout)
        self.assertEqual(list(folder.iterdir()), [])
        # Stopped while it sorts: its temporary file is open, in the folder, and has no name there.
        search = subprocess.Popen(self.command("--sort", "right", "kwic", "k.txt"), cwd=self.dir, env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, preexec_fn=limit_memory)
        while not any(target.startswith(str(folder)) for target in open_files(search.pid)):
            self.assertIsNone(search.poll(), "the sort ended before it wrote to its temporary file")
        self.assertEqual(list(folder.iterdir()), [])
        search.send_signal(signal.SIGINT)
        _, err = search.communicate()
        self.assertEqual(search.returncode, -signal.SIGINT, err)
        self.assertIn(b"interrupted", err)
        self.assertEqual(list(folder.iterdir()), [])
        # A temporary folder that is not there.
        run = self.cli("--sort", "right", "kwic", "k.txt", env=dict(env, TMPDIR=str(folder / "missing")), status=1)
        self.assertIn(b"zanod-cli: the sort could not be finished: no temporary file could be made in ", run.stderr)

    def test_the_counts(self):
        self.assertEqual(self.cli("--count", "kwic", "k.txt").stdout, b"hits: %d\n" % HITS)
        self.assertEqual(self.cli("--count", "grep", "--dir", "g", "*.txt").stdout,
                         b"hits: %d\nfiles with hits: 1\nfiles searched: 1\n" % HITS)

    def test_a_grep_of_many_files_on_every_core(self):
        self.assertEqual(self.cli("--count", "grep", "--dir", "many", "*.txt").stdout,
                         b"hits: 64000\nfiles with hits: 64\nfiles searched: 64\n")
        self.assertEqual(self.cli("grep", "--dir", "many", "*.txt").stdout.count(KEY + RIGHT + b"\r\n"), 64000)

    def test_the_plot_draws_each_pixel_column_once_with_its_hits(self):
        for args in (["kwic", "k.txt"], ["grep", "--dir", "g", "*.txt"]):
            self.assertEqual(self.cli("--count", "--plot", "plot.svg", *args).stdout, self.cli("--count", *args).stdout)
            svg = (self.dir / "plot.svg").read_bytes()
            self.assertLess(len(svg), 200_000)
            [band] = [g for g in ElementTree.fromstring(svg).iter("{http://www.w3.org/2000/svg}g")
                      if g.get("class") == "band"]
            self.assertEqual(band.get("data-hits"), str(HITS))
            lines = [line for line in band.iter("{http://www.w3.org/2000/svg}line")]
            self.assertEqual(sum(int(line.get("data-hits", "1")) for line in lines), HITS)
            columns = [int(float(line.get("x1"))) for line in lines]
            self.assertEqual(len(columns), len(set(columns)))

    def test_the_tables(self):
        tables = "表記\t件数\r\n".encode("cp932") + KEY + b"\t%d\r\n\r\n" % HITS
        tables += "所在\t".encode("cp932") + KEY + b"\r\n\t%d\r\n" % HITS
        self.assertEqual(self.cli("--stats", "kwic", "k.txt").stdout, tables)

    def test_the_rows(self):
        self.assertTrue(self.cli("--format", "csv", "kwic", "k.txt").stdout ==
                        COLUMNS + (b"k.txt,,,,," + KEY + b"," + RIGHT + b"\r\n") * HITS)
        rows = self.cli("--format", "jsonl", "grep", "--dir", "g", "*.txt").stdout
        self.assertEqual(rows.count(b"\n"), HITS)
        self.assertTrue(rows.endswith(b'"first_line":%d,"last_line":%d,' % (HITS, HITS) +
                                      '"location":"","left_context":"","matched":"国","right_context":"の"}\n'
                                      .encode()), rows[-200:])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
