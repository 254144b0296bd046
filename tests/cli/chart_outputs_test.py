#!/usr/bin/env python3
"""The command line's hit tables (--stats) and dispersion plot (--plot) on small files whose hits
are known: the counts per key form and per part of the work, and the SVG read as XML: one band
per file searched (GREP: per file with hits), one stroke per hit at its byte over the file's
size, one colour per form, the same in the legend. The tables of a KWIC of many files against the
tables of each file's own KWIC, on small works and on the corpus.

usage: chart_outputs_test.py --cli PATH --shared DIR"""
import argparse
import os
import pathlib
import re
import stat
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ARGS = None
SVG = "{http://www.w3.org/2000/svg}"

# Records of a work in parts; the reading in 《》 is left out of the search.
WORK = "【巻一・１】国の春、國の風。\r\n【巻一・２】国と国。\r\n【巻二・１】國。\r\n【序】国《国》\r\n"
KWIC_OPTIONS = ["--delimiter", "【", "--pos-start", "【", "--pos-end", "】", "--except-start", "《",
                "--except-end", "》"]
GREP_FILES = {"g1.txt": "国\r\n國国\r\n", "g2.txt": "なし\r\n國\r\n", "g3.txt": "なし\r\n"}


class ChartOutputsTest(unittest.TestCase):
    def setUp(self):
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="zanod-charts-"))
        (self.dir / "empty.ini").write_bytes(b"")
        (self.dir / "v.txt").write_bytes("国/國\r\n國/国\r\n".encode("cp932"))
        (self.dir / "k.db").write_bytes(WORK.encode("cp932"))
        for name, text in GREP_FILES.items():
            (self.dir / name).write_bytes(text.encode("cp932"))

    def cli(self, *args, status=0):
        run = subprocess.run([ARGS.cli, "--encoding", "utf-8", "--profile", "empty.ini", "--variants", "v.txt",
                              "--key", "国", *args], cwd=self.dir, capture_output=True)
        self.assertEqual(run.returncode, status, run.stderr.decode(errors="replace"))
        return run

    def plot(self, *args):
        run = self.cli(*args, "--plot", "plot.svg")
        return run, ElementTree.parse(self.dir / "plot.svg").getroot()

    def bands(self, svg):
        return [g for g in svg.iter(SVG + "g") if g.get("class") == "band"]

    def check_colours(self, svg, forms):
        """One colour per form, the legend's and the strokes' alike; returns it by form."""
        legend = {int(g.get("data-form")): (g.find(SVG + "rect").get("fill"), g.find(SVG + "text").text)
                  for g in svg.iter(SVG + "g") if g.get("class") == "legend-entry"}
        self.assertEqual([legend[i][1] for i in sorted(legend)], forms)
        colours = {form: colour for form, (colour, _) in legend.items()}
        self.assertEqual(len(set(colours.values())), len(forms))
        for line in svg.iter(SVG + "line"):
            if line.get("class") == "hit":
                self.assertEqual(line.get("stroke"), colours[int(line.get("data-form"))])
        return colours

    def test_stats_count_the_hits_of_each_form_in_all_and_per_part(self):
        run = self.cli("kwic", *KWIC_OPTIONS, "--stats", "k.db")
        self.assertEqual(run.stdout.decode("utf-8"), "\r\n".join([
            "表記\t件数", "国\t4", "國\t2", "", "所在\t国\t國", "【巻一】\t3\t1", "【巻二】\t0\t1", "【序】\t1\t0", ""]))
        run = self.cli("grep", "--dir", ".", "--stats", "g*.txt")
        self.assertEqual(run.stdout.decode("utf-8"), "\r\n".join(["表記\t件数", "国\t2", "國\t2", "", "所在\t国\t國",
                                                                  "\t2\t2", ""]))

    def tables(self, *args):
        """The tables of --stats, each a list of rows of fields, in the order written."""
        tables = [[]]
        for line in self.cli(*args, "--stats").stdout.decode("utf-8").split("\r\n")[:-1]:
            if line:
                tables[-1].append(line.split("\t"))
            else:
                tables.append([])
        return tables

    def test_stats_of_a_kwic_of_all_files_count_each_file_as_its_own_search_does(self):
        works = {"w1.txt": WORK, "w2.txt": "【巻一・１】國と国\r\n【巻三】国\r\n", "w3.txt": "なし\r\n"}
        for name, text in works.items():
            (self.dir / name).write_bytes(text.encode("cp932"))
        corpus = pathlib.Path(ARGS.shared) / "corpus"
        for folder, pattern, options in ((self.dir, "w*.txt", KWIC_OPTIONS), (corpus, "*_ruby_*.txt", ["--delimiter", "。"])):
            forms, files, locations = self.tables("kwic", "--all-files", *options, "--dir", str(folder), pattern)
            self.assertEqual(sorted(pathlib.Path(row[0]).name for row in files[1:]),
                             sorted(path.name for path in folder.glob(pattern)))
            self.assertEqual(files[0], ["ファイル", *[row[0] for row in forms[1:]]])
            self.assertEqual(locations[0], ["ファイル", "所在", *[row[0] for row in forms[1:]]])
            totals = [0] * (len(forms) - 1)
            for row in files[1:]:
                own_forms, own_locations = self.tables("kwic", *options, row[0])
                self.assertEqual(own_forms[1:], [[form, count] for form, count in zip(files[0][1:], row[1:])], row[0])
                self.assertEqual([fields[1:] for fields in locations[1:] if fields[0] == row[0]], own_locations[1:], row[0])
                totals = [total + int(count) for total, count in zip(totals, row[1:])]
            self.assertEqual([int(row[1]) for row in forms[1:]], totals)
            self.assertGreater(sum(totals), 2)
            # The files' rows come in the order of the result, each file's parts together.
            order = [row[0] for row in files[1:]]
            self.assertEqual([fields[0] for fields in locations[1:]],
                             sorted((fields[0] for fields in locations[1:]), key=order.index))

    def test_the_kwic_plot_has_a_stroke_at_every_hit_and_leaves_the_result_text_alone(self):
        plain = self.cli("kwic", *KWIC_OPTIONS, "k.db")
        run, svg = self.plot("kwic", *KWIC_OPTIONS, "k.db")
        self.assertEqual(run.stdout, plain.stdout)
        self.assertIn("IPAGothic", svg.get("font-family"))
        [band] = self.bands(svg)
        self.assertEqual((band.get("data-file"), band.get("data-hits")), ("k.db", "6"))
        texts = {t.get("class"): t.text for t in band.iter(SVG + "text")}
        self.assertEqual(texts, {"name": "k.db", "count": "6件"})
        colours = self.check_colours(svg, ["国", "國"])

        frame = band.find(SVG + "rect")
        for line in band.iter(SVG + "line"):
            self.assertEqual((float(line.get("y1")), float(line.get("y2"))),
                             (float(frame.get("y")), float(frame.get("y")) + float(frame.get("height"))))
        self.assertEqual(len(colours), 2)

    def test_each_stroke_stands_at_its_hits_first_byte_over_the_files_bytes(self):
        _, svg = self.plot("kwic", *KWIC_OPTIONS, "k.db")
        [band] = self.bands(svg)
        data = WORK.encode("cp932")
        reading = data.index("《".encode("cp932"))
        expected = sorted((at / len(data), form) for form, text in enumerate(("国", "國"))
                          for at in range(0, reading, 2) if data[at:at + 2] == text.encode("cp932"))
        frame = band.find(SVG + "rect")
        left, width = float(frame.get("x")), float(frame.get("width"))
        strokes = sorted(((float(line.get("x1")) - left) / width, int(line.get("data-form")))
                         for line in band.iter(SVG + "line"))
        self.assertEqual([form for _, form in strokes], [form for _, form in expected])
        for (share, _), (expected_share, _) in zip(strokes, expected):
            self.assertAlmostEqual(share, expected_share, delta=0.01 / width)

        # GREP: in each file, its own bytes.
        _, svg = self.plot("grep", "--dir", ".", "g*.txt")
        for band in self.bands(svg):
            data = GREP_FILES[band.get("data-file")].encode("cp932")
            frame = band.find(SVG + "rect")
            left, width = float(frame.get("x")), float(frame.get("width"))
            shares = sorted((float(line.get("x1")) - left) / width for line in band.iter(SVG + "line"))
            expected = sorted(at / len(data) for text in ("国", "國") for at in range(0, len(data) - 1)
                              if data[at:at + 2] == text.encode("cp932"))
            self.assertEqual(len(shares), len(expected))
            for share, expected_share in zip(shares, expected):
                self.assertAlmostEqual(share, expected_share, delta=0.01 / width)

    def test_the_grep_plot_has_a_band_for_each_file_with_hits(self):
        _, svg = self.plot("grep", "--dir", ".", "g*.txt")
        bands = self.bands(svg)
        self.assertEqual([(b.get("data-file"), b.get("data-hits")) for b in bands], [("g1.txt", "3"), ("g2.txt", "1")])
        for band in bands:
            self.assertEqual(len(list(band.iter(SVG + "line"))), int(band.get("data-hits")))
        self.check_colours(svg, ["国", "國"])
        forms = [int(line.get("data-form")) for line in bands[0].iter(SVG + "line")]
        self.assertEqual(sorted(forms), [0, 0, 1])

    def test_a_regular_expression_is_counted_and_drawn_by_the_texts_it_matched(self):
        """Its one pattern matches many texts: each text is a form of the tables and has a colour
        of the plot, as a literal key's variant forms do, in the order each first came; each
        stroke stands where Python's re finds its text (the reading in 《》 left out)."""
        data = WORK.encode("cp932")
        expected, at = [], 0
        for line in WORK.split("\r\n"):
            unread = re.sub("《.*?》", lambda m: "\0" * len(m.group()), line)
            for match in re.finditer("[国國][^\0]", unread):
                expected.append((at + len(line[:match.start()].encode("cp932")), match.group()))
            at += len((line + "\r\n").encode("cp932"))
        forms = list(dict.fromkeys(text for _, text in expected))
        self.assertEqual(len(forms), 5)
        run = self.cli("kwic", *KWIC_OPTIONS, "--regex", "--key", "国.", "--stats", "k.db")
        self.assertEqual(run.stdout.decode("utf-8").split("\r\n")[:7], ["表記\t件数"] + [f"{f}\t1" for f in forms] + [""])
        _, svg = self.plot("kwic", *KWIC_OPTIONS, "--regex", "--key", "国.", "k.db")
        self.check_colours(svg, forms)
        [band] = self.bands(svg)
        frame = band.find(SVG + "rect")
        left, width = float(frame.get("x")), float(frame.get("width"))
        strokes = sorted(((float(line.get("x1")) - left) / width, int(line.get("data-form")))
                         for line in band.iter(SVG + "line"))
        self.assertEqual([forms[form] for _, form in strokes], [text for _, text in expected])
        for (share, _), (offset, _) in zip(strokes, expected):
            self.assertAlmostEqual(share, offset / len(data), delta=0.01 / width)

    def test_a_plot_that_cannot_be_written_is_an_error_and_gaiji_takes_neither(self):
        run = self.cli("kwic", *KWIC_OPTIONS, "--plot", "no-such-folder/deeper/plot.svg", "k.db", status=1)
        self.assertIn("zanod-cli: the plot no-such-folder/deeper/plot.svg could not be written", run.stderr.decode())
        self.assertTrue(run.stdout.decode("utf-8").startswith("検索キー：［国］［國］\r\n"))
        for option in (["--stats"], ["--plot", "p.svg"]):
            run = self.cli("gaiji", *option, "k.db", status=2)
            self.assertIn("--stats and --plot take a kwic or grep search", run.stderr.decode())

    def test_the_plot_replaces_only_a_regular_file_this_user_may_write(self):
        """A FIFO (never opened, so never waited on), a link to one, a folder, a device node (when
        run as root, a node of its own for the null device) and a read-only file stay as they
        were; the command says why."""
        os.mkfifo(self.dir / "fifo")
        (self.dir / "to-fifo").symlink_to("fifo")
        (self.dir / "folder").mkdir()
        targets = {"fifo": stat.S_ISFIFO, "to-fifo": stat.S_ISFIFO, "folder": stat.S_ISDIR}
        if os.geteuid() == 0:
            os.mknod(self.dir / "null", 0o666 | stat.S_IFCHR, os.makedev(1, 3))
            targets["null"] = stat.S_ISCHR
        for name, kind in targets.items():
            with self.subTest(target=name):
                run = self.cli("kwic", *KWIC_OPTIONS, "--plot", name, "k.db", status=1)
                self.assertIn(f"zanod-cli: the plot {name} could not be written: it is not a regular file\n",
                              run.stderr.decode())
                self.assertTrue(kind(os.stat(self.dir / name).st_mode))

        # Root passes every permission check: the read-only file is tried as nobody, who owns it.
        locked = self.dir / "locked.svg"
        locked.write_bytes(b"kept")
        locked.chmod(0o444)
        as_user = []
        if os.geteuid() == 0:
            for path in [self.dir, *self.dir.iterdir()]:
                os.lchown(path, 65534, 65534)
            as_user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
        run = subprocess.run([*as_user, ARGS.cli, "--encoding", "utf-8", "--profile", "empty.ini", "--variants",
                              "v.txt", "--key", "国", "kwic", *KWIC_OPTIONS, "--plot", "locked.svg", "k.db"],
                             cwd=self.dir, capture_output=True)
        self.assertEqual(run.returncode, 1, run.stderr.decode(errors="replace"))
        self.assertIn("zanod-cli: the plot locked.svg could not be written: this user may not write it",
                      run.stderr.decode())
        self.assertEqual(locked.read_bytes(), b"kept")
        self.assertEqual(sorted(p.name for p in self.dir.iterdir() if p.name.endswith(".tmp")), [])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--shared", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])
