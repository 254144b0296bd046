#!/usr/bin/env python3
"""Characters that CP932 lacks, in files of the other encodings, against Python's codecs: random
texts of such characters (of Unicode's planes 1 and 2, ㋿, combining marks, JIS X 0213's own) and
of CP932's, written with Python's codecs in UTF-8, UTF-16, Shift_JIS-2004 and EUC-JIS-2004. GREP
with a key of each character finds every place of it in every line, each row the line as Python
decodes it; the gaiji scan lists each such character once, in the order met, with its U+ value.

usage: outside_reference_test.py --cli PATH"""
import argparse
import csv
import io
import pathlib
import random
import subprocess
import sys
import tempfile
import unittest

ARGS = None

# Characters CP932 has (JIS X 0208's, so that the gaiji scan lists none of them), and ones it
# lacks: 𠮷 and 😀 (planes 2 and 1), ㋿, a combining acute accent and the semi-voiced mark that
# JIS X 0213 joins to か, 剝 and 𩸽 (of JIS X 0213), 🀄.
CP932_POOL = list("ab 国あア一二")
OUTSIDE_POOL = ["\U00020BB7", "\U0001F600", "\u32FF", "\u0301", "\u309A", "\u525D", "\U00029E3D", "\U0001F004"]

ENCODINGS = [("utf-8", "utf-8"), ("utf-16", "utf-16"), ("shift_jis-2004", "shift_jis_2004"),
             ("euc-jis-2004", "euc_jis_2004")]


# An exported GREP hit carries up to this many codes of its line on either side: a code for
# each character read (か゚ of JIS X 0213 as two, its kana and the mark).
CONTEXT_CODES = 12


def encodable(character, codec):
    try:
        character.encode(codec)
        return True
    except UnicodeEncodeError:
        return False


class OutsideReferenceTest(unittest.TestCase):
    def setUp(self):
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="zanod-outside-"))
        (self.dir / "empty.ini").write_bytes(b"")
        (self.dir / "none.txt").write_bytes(b"")

    def cli(self, setting, *args):
        run = subprocess.run([ARGS.cli, "--encoding", "utf-8", "--profile", "empty.ini", "--variants", "none.txt",
                              "--input-encoding", setting, *args], cwd=self.dir, capture_output=True)
        self.assertEqual(run.returncode, 0, run.stderr.decode("utf-8", errors="replace"))
        return run.stdout.decode("utf-8")

    def test_random_texts_read_as_python_decodes_them(self):
        rng = random.Random(22)
        for setting, codec in ENCODINGS:
            # In JIS X 0213, か゚ is one code and the mark stands only after its kana.
            outside = [c for c in OUTSIDE_POOL if encodable(c, codec) and c != "\u309A"]
            pool = CP932_POOL + outside + (["\u304B\u309A"] if encodable("\u304B\u309A", codec) else [])
            for round_ in range(12):
                lines = ["".join(rng.choice(pool) for _ in range(rng.randrange(0, 25))) for _ in range(8)]
                text = "\n".join(lines) + "\n"
                (self.dir / "t.txt").write_bytes(text.encode(codec))
                with self.subTest(setting=setting, round=round_, text=text):
                    for key in outside + ["\u304B\u309A"][: "\u304B\u309A" in pool]:
                        out = self.cli(setting, "grep", "-k", key, "--dir", ".", "--format", "tsv", "t.txt")
                        rows = list(csv.reader(io.StringIO(out.lstrip("\ufeff"), newline=""), delimiter="\t"))[1:]
                        expected = []
                        for number, line in enumerate(lines, 1):
                            at = line.find(key)
                            while at >= 0:
                                expected.append(["./t.txt", str(number), str(number), "",
                                                 line[max(0, at - CONTEXT_CODES):at], key,
                                                 line[at + len(key):at + len(key) + CONTEXT_CODES]])
                                at = line.find(key, at + len(key))
                        self.assertEqual(rows, expected, key)
                    gaiji = self.cli(setting, "gaiji", "t.txt").split("\r\n")[:-1]
                    met = []
                    for character in text:
                        if character in outside + ["\u309A"] and character not in met:
                            met.append(character)
                    self.assertEqual(gaiji, ["%04d/%s U+%04X" % (n, c, ord(c)) for n, c in enumerate(met, 1)])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
